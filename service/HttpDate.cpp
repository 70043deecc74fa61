/*
 * Converts between points in time and the HTTP date form, such as "Thu, 01 Jan 1970 00:00:00 GMT".
 * HttpDateText does the formatting by arithmetic alone; UTCString and UTCNowString both go through
 * it, and UTCParseString reads the form back.
 */
#include "service/HttpDate.h"

#include <QLocale>

#include <array>
#include <cstdio>

QDateTime UTCDateTime(const QDateTime &local, const QTimeZone &zone)
{
    // Only the date and clock time of local count; its own time zone is ignored. 12:00 with a zone
    // two hours ahead of UTC gives 10:00.
    return QDateTime(local.date(), local.time(), zone).toUTC();
}

QString UTCString(const QDateTime &local, const QTimeZone &zone)
{
    return QString::fromLatin1(HttpDateText(UTCDateTime(local, zone).toSecsSinceEpoch()));
}

QByteArray HttpDateText(qint64 secondsSinceEpoch)
{
    static constexpr std::array<const char *, 7> days = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    static constexpr std::array<const char *, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Rounds down before 1970 too: second -1 gives day -1 and second 86399 of it, 23:59:59.
    const qint64 dayNumber = secondsSinceEpoch >= 0 ? secondsSinceEpoch / 86400 : (secondsSinceEpoch - 86399) / 86400;
    const qint64 secondOfDay = secondsSinceEpoch - dayNumber * 86400;
    // The civil date of a day number (days since 1970-01-01), counted in eras of 400
    // years that begin on 1 March, so that a leap day ends its year.
    const qint64 shifted = dayNumber + 719468;
    const qint64 era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const qint64 dayOfEra = shifted - era * 146097;
    // Takes out the leap days before dividing. The last term holds the era's final day, 146096 (29
    // February 2000, for one), in year 399: 145999 / 365, not 146000 / 365 = 400.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March have 153 days; January and February come out as 10 and 11, hence the
    // year added below.
    const qint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    const int weekday = static_cast<int>(((dayNumber % 7) + 7) % 7);

    char text[40];
    const int length = std::snprintf(text, sizeof text, "%s, %02d %s %04lld %02d:%02d:%02d GMT", days[weekday], day,
                                     months[month - 1], static_cast<long long>(year),
                                     static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                                     static_cast<int>(secondOfDay % 60));
    return QByteArray(text, length);
}

QByteArray UTCNowString()
{
    // One thread answers every request, so the cache needs no lock.
    static qint64 second = -1;
    static QByteArray text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        second = now;
        text = HttpDateText(now);
    }
    return text;
}

QDateTime UTCParseString(const QString &httpDate)
{
    // Skips "Thu, " and leaves out " GMT"; the C locale reads English month names on every system.
    QDateTime parsed = QLocale::c().toDateTime(httpDate.mid(5, 20), QStringLiteral("dd MMM yyyy HH:mm:ss"));
    if (!parsed.isValid())
        return QDateTime::currentDateTimeUtc();
    // Changes the zone and keeps the clock time as read, where toUTC would shift it.
    parsed.setTimeZone(QTimeZone::utc());
    return parsed;
}
