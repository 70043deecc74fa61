/*
 * Checks the Indonesian wording of dates against literal tables, from single weekday and month
 * names up to full dates and ranges. The functions take a QDate or a text, and the texts may put
 * the year or the day first. A text that gives no date has to throw Failure, while a month number
 * out of range yields an empty name. The tests share no state and can run in any order.
 */
#include "text/DateWords.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(DateWords, DayNameOfEachWeekdayStartsTheWeekOnSunday)
{
    // 2024-03-03 was a Sunday.
    const char *const expected[] = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"};
    for (int day = 0; day < 7; ++day) {
        // Runs from 3 to 9 March, inside one month, so the loop index is also the index of the
        // expected name: day 5 gives 2024-03-08, "Jumat".
        const QDate date(2024, 3, 3 + day);
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DayName(date).toStdString(), expected[day]);
        EXPECT_EQ(DayName(date.toString(QStringLiteral("yyyy-MM-dd"))).toStdString(), expected[day]);
    }
}

TEST(DateWords, DayNameReadsDateAndDateTimeTexts)
{
    struct Case {
        const char *text;
        const char *name;
    };
    // With slashes or dashes and the year last, the day comes first: "10/03/2024" is Sunday 10
    // March, whereas 3 October would be a Thursday. The late hours check that the written day
    // stands.
    const Case cases[] = {
        {"2024-03-08", "Jumat"},
        {"2024-03-08 23:59:59", "Jumat"},
        {"2024-03-08T07:00:00", "Jumat"},
        {"2024-03-08T23:30:00.000+07:00", "Jumat"},
        {"2024/03/10", "Minggu"},
        {" 2024-03-10 ", "Minggu"},
        {"10/03/2024", "Minggu"},
        {"8-3-2024 07.30", "Jumat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DayName(QString::fromUtf8(c.text)).toStdString(), c.name);
    }
    // The whole text has to make sense: a day missing from the calendar, trailing letters after a
    // good date and a two-digit year are all refused.
    for (const char *text : {"", "bukan tanggal", "2024-02-30", "2024-03-08x", "2024-03-08 siang", "08/03/24"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DayName(QString::fromUtf8(text)), Failure);
    }
}

TEST(DateWords, MonthNamesComeFromTheirOwnTable)
{
    const char *const expected[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                    "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(MonthName(month).toStdString(), expected[month - 1]);
        // Day 28 exists in each month, so the date is valid throughout the loop.
        EXPECT_EQ(MonthName(QDate(2023, month, 28)).toStdString(), expected[month - 1]);
    }
    EXPECT_EQ(MonthName(QDate(2024, 5, 31)), QStringLiteral("Mei"));
    // Unlike the texts above, a bad month or an invalid date gives an empty name here and does not
    // throw.
    EXPECT_EQ(MonthName(0), QString());
    EXPECT_EQ(MonthName(13), QString());
    EXPECT_EQ(MonthName(QDate()), QString());
}

TEST(DateWords, DateInWordsKeepsTheDaysLeadingZeroAndReadsDayFirstTexts)
{
    EXPECT_EQ(DateInWords(QDate(2026, 12, 16)), QStringLiteral("16 Desember 2026"));
    EXPECT_EQ(DateInWords(QStringLiteral("05-01-2025")), QStringLiteral("05 Januari 2025"));
    EXPECT_EQ(DateInWords(QStringLiteral("2025-03-03")), QStringLiteral("03 Maret 2025"));
    for (const char *text : {"", "31-02-2025", "bukan tanggal"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DateInWords(QString::fromUtf8(text)), Failure);
        EXPECT_THROW(WeekdayAndDate(QString::fromUtf8(text)), Failure);
    }
    EXPECT_THROW(DateInWords(QDate()), Failure);
}

TEST(DateWords, WeekdayAndDateJoinsTheWeekdayAndTheDateWithACommaAndABlank)
{
    const struct {
        const char *text;
        const char *line;
    } cases[] = {
        {"03-03-2025", "Senin, 03 Maret 2025"},
        {"05-01-2025", "Minggu, 05 Januari 2025"},
        {"01-02-2025", "Sabtu, 01 Februari 2025"},
        {"31-12-2024", "Selasa, 31 Desember 2024"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WeekdayAndDate(QString::fromUtf8(c.text)).toStdString(), c.line);
    }
}

TEST(DateWords, DayRangeNamesEveryMonthAndYearItsTwoDatesDoNotShare)
{
    // The start drops only what it shares with the end: 28 March to 2 April 2025 names both months
    // but writes the year once.
    const struct {
        const char *start;
        const char *end;
        const char *range;
    } cases[] = {
        {"03-03-2025", "05-03-2025", "03 s.d. 05 Maret 2025"},
        {"03-03-2025", "03-03-2025", "03 Maret 2025"},
        // Equal days of two months, or of two years, are two days.
        {"05-03-2025", "05-04-2025", "05 Maret s.d. 05 April 2025"},
        {"05-12-2025", "05-12-2026", "05 Desember 2025 s.d. 05 Desember 2026"},
        {"28-03-2025", "02-04-2025", "28 Maret s.d. 02 April 2025"},
        {"31-12-2026", "01-01-2027", "31 Desember 2026 s.d. 01 Januari 2027"},
        // No end: the month follows " s.d. ".
        {"09-06-2025", "", "09 s.d. Juni 2025"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        EXPECT_EQ(DayRangeInWords(QString::fromUtf8(c.start), QString::fromUtf8(c.end)).toStdString(), c.range);
    }
    // Only the end may be left out; a range without a start throws.
    EXPECT_THROW(DayRangeInWords(QString(), QStringLiteral("05-03-2025")), Failure);
}
