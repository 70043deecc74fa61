/*
 * Turns a text column of a recordset into one decimal total, and hands such amounts to unbound
 * report fields as plain digits.
 */
#include "modules/receivables/ReceivableWindow.h"

#include "data/Recordset.h"
#include "text/Failure.h"

void ReceivableWindow::showAmount(ReportDesigner &report, const QString &field, const DecimalAmount &amount)
{
    report.ReportObjects().Item(field).SetUnboundFieldSource(amount.plainText());
}

DecimalAmount ReceivableWindow::totalOf(Recordset &rows, const QString &column)
{
    DecimalAmount total;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QVariant value = rows.field(column);
        if (value.isNull())
            continue;
        const auto amount = DecimalAmount::fromText(value.toString());
        // A text that does not parse stops the sum, so no partial total reaches a document.
        if (!amount)
            throw Failure(QStringLiteral("%1 is no amount: %2").arg(column, value.toString()));
        total += *amount;
    }
    return total;
}
