#pragma once

#include "printing/shell/ReportWindow.h"
#include "text/DecimalAmount.h"

class Recordset;

// The shell of the receivables documents: their amounts go to unbound fields as constants
// in plain decimal digits ("1000000.5"), which the definitions format.
class ReceivableWindow : public ReportWindow {
    Q_OBJECT
protected:
    using ReportWindow::ReportWindow;

    static void showAmount(ReportDesigner &report, const QString &field, const DecimalAmount &amount);
    // The exact sum of a column of decimal texts over every row, a NULL counting as 0.
    static DecimalAmount totalOf(Recordset &rows, const QString &column);
};
