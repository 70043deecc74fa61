#include "data/AgeText.h"

#include "data/Koneksi.h"
#include "data/Recordset.h"
#include "text/Failure.h"

#include <QDateTime>
#include <QLocale>

namespace {

// Years, then months, then days, each counted the way the hospital's documents have
// always counted them: whole calendar years, then month boundaries from the birthday of
// this year, then day boundaries; a day beyond the end of a month falls back to its
// last day. PostgreSQL's age() counts otherwise and is not used.
const QString AgeSql = QStringLiteral(R"(
WITH given AS (
    SELECT CAST(CAST(? AS timestamp) AS date) AS born, COALESCE(CAST(? AS date), CURRENT_DATE) AS today
), years AS (
    SELECT born, today,
           CAST(EXTRACT(YEAR FROM today) - EXTRACT(YEAR FROM born) AS integer)
           - CASE WHEN EXTRACT(MONTH FROM born) > EXTRACT(MONTH FROM today)
                    OR (EXTRACT(MONTH FROM born) = EXTRACT(MONTH FROM today)
                        AND EXTRACT(DAY FROM born) > EXTRACT(DAY FROM today))
                  THEN 1 ELSE 0 END AS years
    FROM given
), birthday AS (
    SELECT born, today, years, CAST(born + make_interval(years => years) AS date) AS t FROM years
), months AS (
    SELECT today, years, t,
           CAST((EXTRACT(YEAR FROM today) * 12 + EXTRACT(MONTH FROM today))
                - (EXTRACT(YEAR FROM t) * 12 + EXTRACT(MONTH FROM t)) AS integer)
           - CASE WHEN EXTRACT(DAY FROM born) > EXTRACT(DAY FROM today) THEN 1 ELSE 0 END AS months
    FROM birthday
)
SELECT years, months, today - CAST(t + make_interval(months => months) AS date) AS days FROM months
)");

// The date forms the callers pass: database values as text ("yyyy-MM-dd",
// "yyyy/MM/dd", with a time or in ISO form) and the workstation's short date.
QDateTime parsedDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd"),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy/MM/dd HH:mm:ss"),
                                  QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("yyyy/MM/dd HH:mm")}) {
        const QDateTime parsed = QDateTime::fromString(trimmed, format);
        if (parsed.isValid())
            return parsed;
    }
    if (const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODateWithMs); iso.isValid())
        return iso;
    if (const QDate local = QLocale::system().toDate(trimmed, QLocale::ShortFormat); local.isValid())
        return local.startOfDay();
    throw Failure(QStringLiteral("Not a date: \"%1\"").arg(text), Failure::TypeMismatch);
}

QString ageText(const QString &birthText, const QDate &serverToday)
{
    Recordset age;
    age.open(Koneksi::cnKoneksi(), AgeSql,
             {birthText, serverToday.isValid() ? QVariant(serverToday.toString(Qt::ISODate)) : QVariant()});
    return QStringLiteral("%1 thn %2 bln %3 hari")
        .arg(age.field(0).toLongLong())
        .arg(age.field(1).toLongLong())
        .arg(age.field(2).toLongLong());
}

} // namespace

namespace AgeText {

QString fromDateOn(const QString &dateOfBirth, const QDate &serverToday)
{
    if (dateOfBirth.isEmpty())
        return {};
    return ageText(parsedDateTime(dateOfBirth).toString(QStringLiteral("yyyy-MM-dd")), serverToday);
}

QString fromDateTimeOn(const QString &dateTimeOfBirth, const QDate &serverToday)
{
    if (dateTimeOfBirth.isEmpty())
        return {};
    return ageText(parsedDateTime(dateTimeOfBirth).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), serverToday);
}

} // namespace AgeText

QString AgeTextFromDate(const QString &dateOfBirth, const QString &)
{
    return AgeText::fromDateOn(dateOfBirth, {});
}

QString AgeTextFromDateTime(const QString &dateTimeOfBirth, const QString &)
{
    return AgeText::fromDateTimeOn(dateTimeOfBirth, {});
}

QString AgeYearsText(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid())
        throw Failure(QStringLiteral("AgeYearsText needs two dates"), Failure::TypeMismatch);
    return QString::number(to.year() - from.year()) + QStringLiteral(" thn");
}
