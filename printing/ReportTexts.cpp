/*
 * Builds the small texts that reports share: periods, names, place and date, and money in figures
 * and words. The money functions build on each other, Rupiah on AmountFigures and
 * FramedWordsOfValue on FramedWords. PrintedByName works through the shared recordset rsKoneksi3
 * and changes what it holds.
 */
#include "printing/ReportTexts.h"

#include "data/Koneksi.h"
#include "data/PlaceName.h"
#include "printing/DateFormat.h"
#include "printing/NumberFormat.h"
#include "text/AmountInWords.h"
#include "text/DateText.h"

namespace ReportTexts {

QString PeriodText(const QString &startDate, const QString &endDate)
{
    const QString dayFormat = QStringLiteral("dd/MM/yyyy");
    return DateOfText(startDate).toString(dayFormat) + QStringLiteral(" 00:00:00  s/d  ")
         + DateOfText(endDate).toString(dayFormat) + QStringLiteral(" 23:59:59");
}

QString PrintedByName(const QString &pegawaiId)
{
    if (pegawaiId.isEmpty())
        return QStringLiteral("-");
    // The row lands in the shared rsKoneksi3, so a caller cannot keep rows of its own there across
    // this call.
    Koneksi::OpenRecordset3(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = ?"), {pegawaiId});
    if (Koneksi::rsKoneksi3.eof())
        return QStringLiteral("-");
    const QVariant name = Koneksi::rsKoneksi3.field(QStringLiteral("namalengkap"));
    return name.isNull() ? QStringLiteral("-") : name.toString().toUpper();
}

QString PlaceAndDate(const QString &dateText, WithoutPlace withoutPlace)
{
    const QString place = PlaceName();
    // With an empty place and a choice other than DateAlone, the line begins with ", " before the
    // date.
    if (place.isEmpty() && withoutPlace == WithoutPlace::DateAlone)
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

QString RupiahInWords(const DecimalAmount &amount)
{
    if (amount.isNegative())
        return QString();
    // The words routine reads decimals as a number of cents: ".5" must reach it as ".50".
    const QString cents = amount.scaledDigits(2).rightJustified(3, u'0');
    // 1250.5 has the digits "125050" and becomes "1250.50"; 0.05 has "5", padded to "005" so that
    // a digit is left before the point, and becomes "0.05".
    QString amountText = cents.left(cents.size() - 2);
    if (!cents.endsWith(QLatin1String("00")))
        amountText += u'.' + cents.right(2);
    return AmountTextInWords(amountText, QStringLiteral("rupiah"));
}

QString FramedWords(const QString &words)
{
    return QStringLiteral("# ") + words + QStringLiteral(" #");
}

QString FramedWordsOfValue(const QVariant &amount)
{
    // The text is tried first because it keeps the exact decimals; the double stands in only when
    // the text cannot be read as an amount.
    std::optional<DecimalAmount> exact = DecimalAmount::fromText(amount.toString());
    if (!exact)
        exact = DecimalAmount::fromDouble(amount.toDouble());
    const bool negative = exact->isNegative();
    const QString digits = (negative ? exact->negated() : *exact).plainText();
    const QString words = AmountTextInWords(digits, QStringLiteral("rupiah"));
    return FramedWords((negative ? QStringLiteral("MINUS ") : QString()) + words);
}

} // namespace ReportTexts
