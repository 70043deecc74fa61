/*
 * Builds the texts that many reports print alike: periods, names, place and date, money, marks and
 * dashes for absent values. RupiahInWords and FramedWordsOfValue both go through wordsOfCents, so
 * they round and read cents the same way, and FieldOrDash goes through ValueOrDash. DashWhenNull
 * returns a report formula to be evaluated later, not a finished text.
 */
#include "printing/compose/ReportTexts.h"

#include "data/Koneksi.h"
#include "data/PlaceName.h"
#include "data/Recordset.h"
#include "printing/engine/DateFormat.h"
#include "printing/engine/NumberFormat.h"
#include "text/AmountInWords.h"
#include "text/DateText.h"

namespace ReportTexts {

QString PeriodText(const QString &startDate, const QString &endDate)
{
    const QString dayFormat = QStringLiteral("dd/MM/yyyy");
    return DateOfText(startDate).toString(dayFormat) + QStringLiteral(" 00:00:00  s/d  ")
         + DateOfText(endDate).toString(dayFormat) + QStringLiteral(" 23:59:59");
}

QString PeriodBetween(const QString &start, const QString &end, const QString &format)
{
    return DateTimeOfText(start).toString(format) + QStringLiteral("  s/d  ") + DateTimeOfText(end).toString(format);
}

QString PeriodAsSent(const QString &start, const QString &end)
{
    return QStringLiteral("Periode : ") + start + QStringLiteral(" s/d ") + end;
}

QString PrintedByName(const QString &pegawaiId)
{
    if (pegawaiId.isEmpty())
        return QStringLiteral("-");
    const Recordset employee =
        Koneksi::rowsOf(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = ?"), {pegawaiId});
    // One call covers both a missing row and a NULL name; upper-casing leaves "-" as it is.
    return FieldOrDash(employee, QStringLiteral("namalengkap")).toUpper();
}

QString PlaceAndDate(const QString &dateText)
{
    const QString place = PlaceName();
    if (place.isEmpty())
        return dateText;
    return place + QStringLiteral(", ") + dateText;
}

QString PlaceAndToday()
{
    return PlaceAndDate(DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMM yyyy")));
}

QString AmountFigures(const DecimalAmount &amount)
{
    return NumberFormat::apply(amount, QStringLiteral("##,##0.00"));
}

QString Rupiah(const DecimalAmount &amount)
{
    return QStringLiteral("Rp. ") + AmountFigures(amount);
}

// The words of an amount that is not negative, rounded to the cent as the figures print it:
// the amount reaches the words routine with two decimals when it has any.
static QString wordsOfCents(const DecimalAmount &amount)
{
    // 0.05 has the digits "5", padded to "005", which splits into "0" and "05". Without the
    // padding, left(-1) would keep the whole string and the amount would read "5.5".
    const QString cents = amount.scaledDigits(2).rightJustified(3, u'0');
    QString amountText = cents.left(cents.size() - 2);
    // 1250.5 passes as "1250.50" and 1250 as "1250": zero cents are left off, so no decimals are
    // read out.
    if (!cents.endsWith(QLatin1String("00")))
        amountText += u'.' + cents.right(2);
    return AmountTextInWords(amountText, QStringLiteral("rupiah"));
}

QString RupiahInWords(const DecimalAmount &amount)
{
    if (amount.isNegative())
        return QString();
    // The words routine leaves a second blank where a group ends ("SEPULUH  KOMA", "LIMA
    // RUPIAH" with two); a receipt prints one between every two words.
    return wordsOfCents(amount).simplified();
}

QString FramedWords(const QString &words)
{
    return QStringLiteral("# ") + words + QStringLiteral(" #");
}

QString FramedWordsOfValue(const QVariant &amount)
{
    // The text is tried first because it keeps the exact decimals; the double is used only when
    // the text is no amount.
    std::optional<DecimalAmount> exact = DecimalAmount::fromText(amount.toString());
    if (!exact)
        exact = DecimalAmount::fromDouble(amount.toDouble());
    const bool negative = exact->isNegative();
    // wordsOfCents takes no negative amount, so the sign comes off here and returns as a word:
    // -1500 is worded as 1500 with "MINUS " before it.
    const QString words = wordsOfCents(negative ? exact->negated() : *exact);
    return FramedWords((negative ? QStringLiteral("MINUS ") : QString()) + words);
}

QString PrintedMark(const QString &mark)
{
    return mark == QLatin1String("P") || mark == QLatin1String("V") ? QStringLiteral("\u2713") : mark;
}

QString ValueOrDash(const QVariant &value, const QString &dash)
{
    return value.isNull() ? dash : value.toString();
}

QString FieldOrDash(const Recordset &rows, const QString &column)
{
    // The end of the rows is tested first, since without a current row there is no field to read.
    return rows.eof() ? QStringLiteral("-") : ValueOrDash(rows.field(column));
}

QString TextOrDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString DashWhenNull(const QString &column)
{
    // Both kinds of place take the same name: column "umur" gives if isnull({ado.umur}) then " - "
    // else {ado.umur}, with a blank after it.
    return QStringLiteral("if isnull({ado.%1}) then \" - \" else {ado.%1} ").arg(column);
}

} // namespace ReportTexts
