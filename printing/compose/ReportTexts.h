#pragma once

#include "text/DecimalAmount.h"

#include <QString>
#include <QVariant>

class Recordset;

// Texts that many reports set the same way.
namespace ReportTexts {

// "dd/MM/yyyy 00:00:00  s/d  dd/MM/yyyy 23:59:59" for the first and last day of a
// period; a text that is no date raises a Failure.
QString PeriodText(const QString &startDate, const QString &endDate);
// The two moments of a period as the request gave them, each in format ("dd-MM-yyyy
// HH:mm"; a bare date shows its 00:00), joined by "  s/d  "; a text that is no date
// raises a Failure.
QString PeriodBetween(const QString &start, const QString &end, const QString &format);
// "Periode : " + start + " s/d " + end, the two texts exactly as the request sent them.
QString PeriodAsSent(const QString &start, const QString &end);

// The name of the staff member who prints, upper-cased; "-" when there is no such
// pegawai_m row (an empty id names none) or its name is NULL. Opens the shared
// connection when it is closed.
QString PrintedByName(const QString &pegawaiId);

// The place-and-date line of letters and receipts: the place name (PlaceName()), ", "
// and dateText; dateText alone while no place name is set.
QString PlaceAndDate(const QString &dateText);
// The same line dated today as "dd MMM yyyy" (the month's short name from the
// workstation's regional settings).
QString PlaceAndToday();

// Money in figures: thousands grouped, two decimals, the workstation's marks
// ("1.234.567,50"). The patterns "##,##0.00", "#,##0.00" and "#,##0.#0" all print this.
QString AmountFigures(const DecimalAmount &amount);
// The same after "Rp. ": "Rp. 1.234.567,50", "Rp. -10.000,00".
QString Rupiah(const DecimalAmount &amount);

// The receipts' amount in upper-case words ending in "RUPIAH", one blank between words, the
// decimals rounded to cents and read as cents (",5" is "LIMA PULUH"). A negative amount has no words: the
// words routine would tell the operator in a box, and a receipt prints unattended.
QString RupiahInWords(const DecimalAmount &amount);
// Words between the marks the documents frame them with: "# " + words + " #".
QString FramedWords(const QString &words);
// The service proofs' words of a report field's amount in any form (decimal text or a
// number), framed. They are read from its plain digits, so no form of the figure stops a
// layout with a message; the decimals are read as cents, as RupiahInWords reads them, and a
// negative amount reads "MINUS" before its words.
QString FramedWordsOfValue(const QVariant &amount);

// A box's mark as it prints: "P", the tick of the symbol font such forms draw their boxes
// with, and "V", the tick typed as a letter, print as the check mark "✓" (drawn from DejaVu
// Sans where the text's own face lacks it), so a sheet marks its boxes one way; any other
// mark prints as it stands.
QString PrintedMark(const QString &mark);

// The value's text; dash when it is NULL (an empty text stays empty).
QString ValueOrDash(const QVariant &value, const QString &dash = QStringLiteral("-"));
// The column of the current row as ValueOrDash gives it; "-" as well when the rows have
// no current row.
QString FieldOrDash(const Recordset &rows, const QString &column);
// A caller's text; "-" when it is empty.
QString TextOrDash(const QString &text);
// The field formula that prints the column's value, and " - " where it is NULL, written
// with one blank before "then" as the service proofs and the service receipt name it
// (ReportWindow::bindFieldsOrDash writes the lists' form, with two).
QString DashWhenNull(const QString &column);

} // namespace ReportTexts
