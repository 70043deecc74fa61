#pragma once

#include "printing/shell/ReportWindow.h"
#include "text/DecimalAmount.h"

// The shell of the receivables documents: their amounts go to unbound fields as constants
// in plain decimal digits ("1000000.5"), which the definitions format.
class ReceivableWindow : public ReportWindow {
    Q_OBJECT
protected:
    using ReportWindow::ReportWindow;

    static void showAmount(ReportDesigner &report, const QString &field, const DecimalAmount &amount);
};
