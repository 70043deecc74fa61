/*
 * Gives the receivables documents their shared steps: placing an amount in an unbound field,
 * dating a letter and summing a column. The steps keep no state of their own.
 */
#include "modules/Piutang/ReceivableWindow.h"

#include "data/Recordset.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/DateFormat.h"

#include <QDateTime>

void ReceivableWindow::showAmount(ReportDesigner &report, const QString &field, const DecimalAmount &amount)
{
    report.ReportObjects().Item(field).SetUnboundFieldSource(amount.plainText());
}

void ReceivableWindow::dateLetter(ReportDesigner &report)
{
    const QString today = DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMMM yyyy"));
    setTexts(report, {{QStringLiteral("txtTanggalSurat"), ReportTexts::PlaceAndDate(today)}});
}

DecimalAmount ReceivableWindow::totalOf(Recordset rows, const QString &column)
{
    DecimalAmount total;
    // Starts from the first row wherever the recordset stood; without rows the total stays 0.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        total += rows.amount(column);
    return total;
}
