/*
 * Builds the short texts that reports print: periods, places with dates, amounts in figures and
 * words, and a dash for what is missing. Amounts go through AmountFigures or AmountTextInWords,
 * and the other functions add the prefix, frame or sign. For a missing value, FieldOrDash deals
 * with a result without rows and leaves NULL to ValueOrDash, while DashWhenNull writes a similar
 * test as a formula for the report engine. PrintedByName queries through the shared recordset
 * Koneksi::rsKoneksi3, so a caller must not count on rows it had there.
 */
#include "printing/shell/ReportTexts.h"

#include "BuildInfo.h"
#include "data/Koneksi.h"
#include "data/PlaceName.h"
#include "data/Recordset.h"
#include "printing/engine/DateFormat.h"
#include "printing/engine/NumberFormat.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ValueFormat.h"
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
    Koneksi::OpenRecordset3(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = ?"), {pegawaiId});
    return FieldOrDash(Koneksi::rsKoneksi3, QStringLiteral("namalengkap")).toUpper();
}

QString PlaceAndDate(const QString &dateText, WithoutPlace withoutPlace)
{
    const QString place = PlaceName();
    // Only an empty place together with DateAlone drops the separator; with the other choice the
    // text then starts with ", ".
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
    // A negative amount has no words here; FramedWordsOfValue is the function that spells a sign.
    if (amount.isNegative())
        return QString();
    // The words routine reads decimals as a number of cents: ".5" must reach it as ".50".
    const QString cents = amount.scaledDigits(2).rightJustified(3, u'0');
    // The last two digits are the cents and the rest is the whole part: 1250.5 gives "125050", so
    // "1250" and ".50". Padding to three digits keeps a whole part for small amounts: 0.05 gives
    // "005", so "0.05". Cents of "00" are left off, so 7 is passed as "7".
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
    const DecimalAmount exact = ValueFormat::amount(amount);
    // The sign is taken off before the digits are spelled and comes back as a word: -250 gives "#
    // MINUS ", the words of 250, then " #".
    const bool negative = exact.isNegative();
    const QString digits = (negative ? exact.negated() : exact).plainText();
    const QString words = AmountTextInWords(digits, QStringLiteral("rupiah"));
    return FramedWords((negative ? QStringLiteral("MINUS ") : QString()) + words);
}

void BuildCommentOnFormat(ReportDesigner &report, const QString &section, const QString &object)
{
    // The handler runs later, when the section is formatted. It holds its own copy of the object
    // name, but only a reference to the report, so the report must outlive it.
    report.Sections().Item(section).onFormat([&report, object] {
        report.ReportObjects().Item(object).SetText(QStringLiteral(TOLVANE_BUILD_COMMENT));
    });
}

QString ValueOrDash(const QVariant &value, const QString &dash)
{
    // Only a null value becomes the dash. An empty text that is not null stays empty; TextOrDash
    // covers that case.
    return value.isNull() ? dash : value.toString();
}

QString FieldOrDash(const Recordset &rows, const QString &column)
{
    return rows.eof() ? QStringLiteral("-") : ValueOrDash(rows.field(column));
}

QString TextOrDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString DashWhenNull(const QString &column)
{
    // arg fills both places marked %1, so the column tested is also the column printed.
    return QStringLiteral("if isnull({ado.%1}) then \" - \" else {ado.%1} ").arg(column);
}

} // namespace ReportTexts
