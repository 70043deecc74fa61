#include "modules/receivables/ReceivableWindow.h"

void ReceivableWindow::showAmount(ReportDesigner &report, const QString &field, const DecimalAmount &amount)
{
    report.ReportObjects().Item(field).SetUnboundFieldSource(amount.plainText());
}
