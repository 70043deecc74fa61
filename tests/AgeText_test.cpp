/*
 * Checks how an age is worded in years, months and days. The tests that use the database share a
 * fixture, which opens the connection before each test and closes it after. AgeText::fromDateOn
 * and fromDateTimeOn are handed the end date, so their answers are fixed; AgeTextFromDate and
 * AgeTextFromDateTime count to the server's date and need the connection. AgeYearsText takes two
 * dates and is tested without the fixture.
 */
#include "data/AgeText.h"
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "data/Recordset.h"
#include "text/Failure.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AgeTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        // OpenConnection takes no arguments, so the program folder and the settings in it have to
        // be in place before it is called.
        ProgramPaths::setAppDir(programFolder.path());
        database.writeConnectionSettings(programFolder.path());
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
    }
    void TearDown() override { Koneksi::closeConnection(); }

    QTemporaryDir programFolder;
    TestDatabase database;
    ScriptedOperator op;
};

struct AgeCase {
    const char *today, *birth, *expected;
};

TEST_F(AgeTextTest, CountsYearsThenMonthsThenDaysToTheServerDate)
{
    // The expected texts step whole years, then months, then the days left, and clamp a missing
    // day to the month's end. 2000-01-31 plus 24 years and 1 month is 2024-02-29, 30 days before
    // 2024-03-30. A clamped day carries on: 2000-02-29 plus 22 years is 2022-02-28, plus 11 months
    // 2023-01-28, which leaves 31 days to 2023-02-28.
    const AgeCase cases[] = {
        {"2024-03-15", "2000-03-16", "23 thn 11 bln 28 hari"},
        {"2024-03-15", "2000-03-15", "24 thn 0 bln 0 hari"},
        {"2024-03-15", "2024-03-15", "0 thn 0 bln 0 hari"},
        {"2024-03-30", "2000-01-31", "24 thn 1 bln 30 hari"},   // PostgreSQL's age() says 28 days
        {"2024-02-29", "2023-08-31", "0 thn 5 bln 29 hari"},
        {"2024-01-01", "2023-12-31", "0 thn 0 bln 1 hari"},
        {"2023-02-28", "2000-02-29", "22 thn 11 bln 31 hari"},
        {"2023-03-01", "2000-02-29", "23 thn 0 bln 1 hari"},
        {"2024-02-29", "2000-02-29", "24 thn 0 bln 0 hari"},
    };
    for (const AgeCase &c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " on " + c.today);
        const QDate today = QDate::fromString(c.today, Qt::ISODate);
        EXPECT_EQ(AgeText::fromDateOn(c.birth, today).toStdString(), c.expected);
        // The last second of the birth day must not cost a day: the time of day plays no part.
        EXPECT_EQ(AgeText::fromDateTimeOn(QString(c.birth) + " 23:59:59", today).toStdString(), c.expected);
    }
}

TEST_F(AgeTextTest, ReadsTheDateFormsCallersPass)
{
    const QDate today(2024, 3, 15);
    for (const char *birth : {"2000/03/16", "2000-03-16", "2000-03-16 08:30:00", "2000/03/16 08:30:00",
                              "2000-03-16T08:30:00", "2000-03-16T08:30:00.250"}) {
        SCOPED_TRACE(birth);
        EXPECT_EQ(AgeText::fromDateOn(birth, today).toStdString(), "23 thn 11 bln 28 hari");
        EXPECT_EQ(AgeText::fromDateTimeOn(birth, today).toStdString(), "23 thn 11 bln 28 hari");
    }
}

TEST_F(AgeTextTest, CountsToTheServersOwnClockWhateverTheReferenceSays)
{
    Recordset today;
    today.open(Koneksi::cnKoneksi(), "SELECT to_char(CURRENT_DATE, 'YYYY/MM/DD') AS today");
    const QString serverToday = today.field("today").toString();
    // The second argument, decades off, must not change the result.
    EXPECT_EQ(AgeTextFromDate(serverToday, "1990/01/01").toStdString(), "0 thn 0 bln 0 hari");
    EXPECT_EQ(AgeTextFromDateTime(serverToday + " 10:00:00", "").toStdString(), "0 thn 0 bln 0 hari");
}

TEST_F(AgeTextTest, EmptyTextNeedsNoDatabaseAndBadInputFails)
{
    Koneksi::closeConnection();
    EXPECT_EQ(AgeTextFromDate("", "2024/03/15"), "");
    EXPECT_EQ(AgeTextFromDateTime("", "2024/03/15"), "");
    EXPECT_THROW(AgeTextFromDate("2000/03/16", "2024/03/15"), Failure);   // connection closed

    // Reopened so that the failures below come from the text itself; 2000/13/01 and 2000-02-30
    // have a date's shape but name no day.
    Koneksi::OpenConnection();
    for (const char *text : {"kemarin", "2000/13/01", "2000-02-30", "-"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(AgeTextFromDate(text, ""), Failure);
        EXPECT_THROW(AgeTextFromDateTime(text, ""), Failure);
    }
}

TEST(AgeYearsText, IsTheDifferenceOfTheCalendarYears)
{
    // Only the year numbers are subtracted: the single day from 2000-12-31 to 2001-01-01 gives 1,
    // while 365 days inside 2000 give 0.
    const struct {
        QDate from, to;
        const char *expected;
    } cases[] = {
        {{2000, 12, 31}, {2001, 1, 1}, "1 thn"},
        {{2000, 1, 1}, {2000, 12, 31}, "0 thn"},
        {{1950, 6, 15}, {2024, 3, 15}, "74 thn"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(AgeYearsText(c.from, c.to).toStdString(), c.expected);
    }
    EXPECT_THROW(AgeYearsText(QDate(), QDate(2024, 3, 15)), Failure);
}

} // namespace
