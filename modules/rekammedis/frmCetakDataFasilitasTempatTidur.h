#pragma once

#include "printing/shell/WorkbookWindow.h"

// Form RL 1.3, the beds of each service line by class as the database holds them now, with
// the hospital's name and this year in the header.
class frmCetakDataFasilitasTempatTidur : public WorkbookWindow {
public:
    void Cetak();
};
