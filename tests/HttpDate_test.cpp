/*
 * Checks the conversion between local times, epoch seconds and the fixed English GMT text of HTTP
 * dates, in both directions. Known moments are compared as literals, the current time within a
 * tolerance, and a long run of days against Qt's own C locale. Two tests change the TZ variable of
 * the whole process and put it back before they end.
 */
#include "service/HttpDate.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {
// The value carries only clock fields in the workstation's zone; the zone they are to be read in
// is passed to UTCString separately.
QDateTime local(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}
} // namespace

TEST(HttpDate, WritesTheLocalTimeOfAZoneAsGmt)
{
    const QTimeZone jakarta("Asia/Jakarta");
    const QTimeZone berlin("Europe/Berlin");
    // Both zones come from the system's time zone data, so without it the test stops here instead
    // of reporting wrong hours.
    ASSERT_TRUE(jakarta.isValid() && berlin.isValid());
    // Jakarta is 7 hours ahead, so 03:05:09 on Sunday falls on Saturday at 20:05:09 and the
    // weekday has to move too. Berlin is 2 hours ahead in July and 1 in December.
    const struct {
        QDateTime localTime;
        QTimeZone zone;
        const char *expected;
    } cases[] = {
        {local(2024, 1, 7, 14), jakarta, "Sun, 07 Jan 2024 07:00:00 GMT"},
        {local(2024, 1, 7, 3, 5, 9), jakarta, "Sat, 06 Jan 2024 20:05:09 GMT"},
        {local(2024, 7, 1, 12), berlin, "Mon, 01 Jul 2024 10:00:00 GMT"},  // daylight time
        {local(2024, 12, 1, 12), berlin, "Sun, 01 Dec 2024 11:00:00 GMT"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(UTCString(row.localTime, row.zone).toStdString(), row.expected);
    }
}

TEST(HttpDate, UsesTheWorkstationZoneByDefault)
{
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Asia/Jakarta");
    // The C library keeps the zone it read earlier, so it must be told to read TZ again after
    // every change.
    tzset();
    const QString written = UTCString(local(2024, 1, 7, 14));
    // A null value means TZ was not set at all, which differs from set but empty, so it is removed
    // rather than written back. This happens before the check so that later tests find the old
    // zone.
    saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
    tzset();
    EXPECT_EQ(written.toStdString(), "Sun, 07 Jan 2024 07:00:00 GMT");
}

TEST(HttpDate, ReadsAnHttpDateBackAndTakesNowForAnythingElse)
{
    const QDateTime parsed = UTCParseString(QStringLiteral("Sun, 07 Jan 2024 07:00:00 GMT"));
    EXPECT_EQ(parsed, QDateTime(QDate(2024, 1, 7), QTime(7, 0), QTimeZone::utc()));
    for (const char *notADate : {"", "yesterday", "Sun, 32 Jan 2024 07:00:00 GMT"}) {
        SCOPED_TRACE(notADate);
        const QDateTime now = UTCParseString(QString::fromLatin1(notADate));
        // The clock moves on between the two readings, so a difference of up to 2 seconds is
        // accepted.
        EXPECT_LE(qAbs(now.secsTo(QDateTime::currentDateTimeUtc())), 2);
        EXPECT_EQ(now.timeSpec(), Qt::UTC);
    }
}

TEST(HttpDate, WritesNowInGmtWhateverTheWorkstationZone)
{
    const QByteArray saved = qgetenv("TZ");
    for (const char *zone : {"Asia/Jakarta", "America/New_York", "UTC"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        tzset();
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QString written = UTCNowString();
        const QDateTime read = UTCParseString(written);
        EXPECT_TRUE(written.endsWith(QStringLiteral(" GMT")));
        // The written text has whole seconds only. A start of 10:00:00.900 is written as 10:00:00
        // and would read as earlier than itself, so its milliseconds are taken off first.
        EXPECT_LE(before.addMSecs(-before.time().msec()), read);
        EXPECT_LE(read, QDateTime::currentDateTimeUtc());
    }
    saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
    tzset();
}

TEST(HttpDate, WritesEveryDayAsTheCalendarHasIt)
{
    // The rows sit on the edges: the second before the epoch, the leap day of 2000, and the end of
    // February 2100, which has no 29th although 2100 divides by 4.
    const struct {
        qint64 seconds;
        const char *expected;
    } cases[] = {
        {0, "Thu, 01 Jan 1970 00:00:00 GMT"},
        {-1, "Wed, 31 Dec 1969 23:59:59 GMT"},
        {951782400, "Tue, 29 Feb 2000 00:00:00 GMT"},
        {4107542399, "Sun, 28 Feb 2100 23:59:59 GMT"},
        {4107542400, "Mon, 01 Mar 2100 00:00:00 GMT"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(HttpDateText(row.seconds).toStdString(), row.expected);
    }
    // Every day from 1900 to 2200, at a time of day that moves through the hours.
    const QLocale c = QLocale::c();
    for (qint64 day = -25567; day < 84006; day += 1) {
        // Each step moves the time of day on by 1 hour and 7 seconds. For negative days the
        // remainder is negative, so day -1 gives -90007, which is 30 December 1969 at 22:59:53.
        const qint64 seconds = day * 86400 + (day * 3607) % 86400;
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
        const QString expected = c.toString(utc, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) + QStringLiteral(" GMT");
        // Stops at the first difference, since the loop runs through 109573 days.
        ASSERT_EQ(HttpDateText(seconds).toStdString(), expected.toStdString()) << seconds;
    }
}
