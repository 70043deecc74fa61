/*
 * Builds the strings that the identity-only forms print, as plain functions that keep no state and
 * take the clock or the row's values from the caller. The age texts need two steps:
 * birthDateForAge turns the printed birth date into the form the age is counted from, and the
 * finished age then goes to ageFirst or birthDateFirst.
 */
#include "modules/e-rekammedis/IdentityFormTexts.h"

#include "printing/engine/DateFormat.h"

#include <QDate>

namespace IdentityFormTexts {

QString printedAt(const QDateTime &clock, const QString &separator)
{
    return DateFormat::apply(clock, QStringLiteral("dd MMMM yyyy")) + separator
           + DateFormat::apply(clock, QStringLiteral("HH:mm"));
}

QString printedDate(const QDateTime &clock)
{
    return DateFormat::apply(clock, QStringLiteral("dd MMMM YYYY"));
}

QString printedTime(const QDateTime &clock)
{
    return QStringLiteral(" Jam : ") + DateFormat::apply(clock, QStringLiteral("HH:mm"));
}

QString birthDateForAge(const QString &tgllahir)
{
    QString digits = tgllahir;
    // Both spellings of the query meet one pattern this way: "05 - 03 - 1980" becomes
    // "05-03-1980".
    digits.remove(u' ');
    const QDate date = QDate::fromString(digits, QStringLiteral("dd-MM-yyyy"));
    // An empty text or an impossible date such as "31-02-1980" gives an invalid QDate, hence the
    // empty result.
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QString ageFirst(const QString &age, const QString &tgllahir)
{
    return age + QStringLiteral(" / ") + tgllahir;
}

QString birthDateFirst(const QString &tgllahir, const QString &age)
{
    return tgllahir + QStringLiteral("   /  ") + age;
}

QString nameAndRecordNumber(const QVariant &namapasien, const QVariant &nocm)
{
    // A NULL name turns into an empty string, so the text is then " No. RM 00012345" with the
    // label kept.
    return namapasien.toString() + QStringLiteral(" No. RM ") + nocm.toString();
}

QString address(const QVariant &alamatlengkap, const QVariant &kecamatan, const QVariant &kotakabupaten)
{
    return alamatlengkap.toString() + QStringLiteral("  ,Kec. ") + kecamatan.toString() + QStringLiteral("  , ")
           + kotakabupaten.toString();
}

} // namespace IdentityFormTexts
