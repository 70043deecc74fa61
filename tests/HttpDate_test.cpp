#include "service/HttpDate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {
QDateTime local(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}
} // namespace

TEST(HttpDate, WritesTheLocalTimeOfAZoneAsGmt)
{
    const QTimeZone jakarta("Asia/Jakarta");
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(jakarta.isValid() && berlin.isValid());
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
    tzset();
    const QString written = UTCString(local(2024, 1, 7, 14));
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
        EXPECT_LE(before.addMSecs(-before.time().msec()), read);
        EXPECT_LE(read, QDateTime::currentDateTimeUtc());
    }
    saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
    tzset();
}
