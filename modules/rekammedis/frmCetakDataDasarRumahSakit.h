#pragma once

#include "printing/shell/WorkbookWindow.h"

// Form RL 1.1, the hospital's basic data as the database holds it now: its identity and
// licences, beds by class and staff by qualification, with this year in the header.
class frmCetakDataDasarRumahSakit : public WorkbookWindow {
public:
    void Cetak();
};
