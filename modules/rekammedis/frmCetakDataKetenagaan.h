#pragma once

#include "printing/shell/WorkbookWindow.h"

// Form RL 2, the staff as the database holds them now: for each qualification of twelve
// blocks (health staff by profession, other staff by education) the men and the women.
class frmCetakDataKetenagaan : public WorkbookWindow {
public:
    void Cetak();
};
