#pragma once

class QWidget;
class ReportDesigner;

// The printer-setup dialog of a report, shown through the operator: the person chooses
// the printer and the orientation the report's next print goes out with.
class PrinterSetupDialog {
public:
    // True when the person accepted the dialog.
    static bool run(ReportDesigner &report, QWidget *window);
};
