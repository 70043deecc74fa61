#pragma once

#include "printing/shell/ReportPreview.h"
#include "printing/shell/ReportWindow.h"

// A report window whose Option button opens no printer setup: it only draws the
// preview again.
class RefreshOptionWindow : public ReportWindow {
protected:
    using ReportWindow::ReportWindow;

    void cmdOption_Click() override { ReportViewer1->Refresh(); }
};
