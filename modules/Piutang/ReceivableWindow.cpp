#include "modules/Piutang/ReceivableWindow.h"

#include "data/Recordset.h"

void ReceivableWindow::showAmount(ReportDesigner &report, const QString &field, const DecimalAmount &amount)
{
    report.ReportObjects().Item(field).SetUnboundFieldSource(amount.plainText());
}

DecimalAmount ReceivableWindow::totalOf(Recordset &rows, const QString &column)
{
    DecimalAmount total;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        total += rows.amount(column);
    return total;
}
