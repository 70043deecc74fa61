#include "modules/kasir/KwitansiWindow.h"

#include "text/Failure.h"

KwitansiWindow::KwitansiWindow(const QString &loadKey) : ReportWindow(loadKey) {}

QString KwitansiWindow::text(const Recordset &rows, const QString &column)
{
    const QVariant value = rows.field(column);
    if (value.isNull())
        throw Failure(QStringLiteral("%1 is empty").arg(column));
    return value.toString();
}

DecimalAmount KwitansiWindow::amount(const Recordset &rows, const QString &column)
{
    const auto value = DecimalAmount::fromText(text(rows, column));
    if (!value)
        throw Failure(QStringLiteral("%1 is no amount: %2").arg(column, rows.field(column).toString()));
    return *value;
}

DecimalAmount KwitansiWindow::total(Recordset &rows, const QString &column)
{
    DecimalAmount sum;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        sum += amount(rows, column);
    rows.moveFirst();
    return sum;
}

