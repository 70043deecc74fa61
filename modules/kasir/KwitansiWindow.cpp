/*
 * Reads receipt columns so that a NULL raises a Failure naming the column instead of passing as an
 * empty text or a zero; text, amount and total all go through nonNullField.
 */
#include "modules/kasir/KwitansiWindow.h"

#include "text/Failure.h"

namespace {

QVariant nonNullField(const Recordset &rows, const QString &column)
{
    const QVariant value = rows.field(column);
    if (value.isNull())
        throw Failure(QStringLiteral("%1 is empty").arg(column));
    return value;
}

} // namespace

KwitansiWindow::KwitansiWindow(const QString &loadKey) : ReportWindow(loadKey) {}

QString KwitansiWindow::text(const Recordset &rows, const QString &column)
{
    return nonNullField(rows, column).toString();
}

DecimalAmount KwitansiWindow::amount(const Recordset &rows, const QString &column)
{
    return DecimalAmount::fromField(column, nonNullField(rows, column));
}

DecimalAmount KwitansiWindow::total(Recordset &rows, const QString &column)
{
    DecimalAmount sum;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        sum += amount(rows, column);
    // The loop has left the set at its end; going back lets the caller read the first row's texts.
    rows.moveFirst();
    return sum;
}

