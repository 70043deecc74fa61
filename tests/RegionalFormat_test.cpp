/*
 * Pins a workstation locale and prints one date two ways: RegionalFormat names the month in the
 * pinned language, while DateFormat, given a definition's pattern, keeps it Indonesian under
 * either locale.
 */
#include "printing/engine/DateFormat.h"
#include "printing/engine/RegionalFormat.h"

#include <gtest/gtest.h>

namespace {

class RegionalFormatTest : public ::testing::Test {
protected:
    // The pin is static state that outlasts the test body, so it is undone here, even after a
    // failed expectation, before another test formats anything.
    void TearDown() override { RegionalFormat::unpin(); }
};

} // namespace

TEST_F(RegionalFormatTest, TheFullMonthNameIsTheWorkstationsWhileTheDocumentsMonthStaysIndonesian)
{
    const struct {
        QLocale locale;
        QDate date;
        const char *dayMonthYear;
        // What a definition's "dd MMMM yyyy" prints on that workstation.
        const char *documentDate;
    } cases[] = {
        {QLocale(QLocale::Indonesian, QLocale::Indonesia), QDate(2024, 3, 8), "08 Maret 2024", "08 Maret 2024"},
        {QLocale(QLocale::Indonesian, QLocale::Indonesia), QDate(2024, 12, 31), "31 Desember 2024",
         "31 Desember 2024"},
        {QLocale(QLocale::English, QLocale::UnitedStates), QDate(2024, 3, 8), "08 March 2024", "08 Maret 2024"},
        {QLocale(QLocale::English, QLocale::UnitedStates), QDate(2025, 1, 1), "01 January 2025", "01 Januari 2025"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dayMonthYear);
        // Each case pins over the one before, with no unpin between them.
        RegionalFormat::pin(c.locale);
        EXPECT_EQ(RegionalFormat::dayMonthYear(c.date), QString::fromLatin1(c.dayMonthYear));
        // Under the United States locale 8 March 2024 is "08 March 2024" above but "08 Maret 2024"
        // here; midnight only completes the QDateTime, as the pattern prints no time.
        EXPECT_EQ(DateFormat::apply(QDateTime(c.date, QTime(0, 0)), QStringLiteral("dd MMMM yyyy")),
                  QString::fromLatin1(c.documentDate));
    }
}
