#include "text/DateWords.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(DateWords, DayNameOfEachWeekdayStartsTheWeekOnSunday)
{
    // 2024-03-03 was a Sunday.
    const char *const expected[] = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"};
    for (int day = 0; day < 7; ++day) {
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
        EXPECT_EQ(MonthName(QDate(2023, month, 28)).toStdString(), expected[month - 1]);
    }
    EXPECT_EQ(MonthName(QDate(2024, 5, 31)), QStringLiteral("Mei"));
    EXPECT_EQ(MonthName(0), QString());
    EXPECT_EQ(MonthName(13), QString());
    EXPECT_EQ(MonthName(QDate()), QString());
}
