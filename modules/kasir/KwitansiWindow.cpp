#include "modules/kasir/KwitansiWindow.h"

#include "data/PlaceName.h"
#include "printing/engine/DateFormat.h"
#include "printing/engine/NumberFormat.h"
#include "text/AmountInWords.h"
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

QString KwitansiWindow::rupiah(const DecimalAmount &value)
{
    return QStringLiteral("Rp. ") + NumberFormat::apply(value, QStringLiteral("##,##0.00"));
}

QString KwitansiWindow::inWords(const DecimalAmount &value)
{
    // The words routine tells the operator about a minus sign in a box; a receipt is
    // printed unattended, so a negative amount simply has no words.
    if (value.isNegative())
        return QString();
    // The words routine reads decimals as a number of cents: ".5" must reach it as ".50".
    const QString cents = value.scaledDigits(2).rightJustified(3, u'0');
    QString amountText = cents.left(cents.size() - 2);
    if (!cents.endsWith(QLatin1String("00")))
        amountText += u'.' + cents.right(2);
    return AmountTextInWords(amountText, QStringLiteral("rupiah"));
}

QString KwitansiWindow::placeAndDate()
{
    return PlaceAndDate(DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMM yyyy")));
}

