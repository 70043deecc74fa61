/*
 * Checks how report values become printed text: numbers and dates through their patterns, values
 * of mixed types through the pattern that suits them, and field source texts through their parser.
 * Each test walks a table of cases, and the trace names the row that failed. The formatting tests
 * share a fixture, because separators and month names come from a pinned locale that must be set
 * before any formatting. The parser test formats nothing and runs without it.
 */
#include "printing/engine/DateFormat.h"
#include "printing/engine/FieldSource.h"
#include "printing/engine/NumberFormat.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/engine/ValueFormat.h"
#include "text/Failure.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Pinning the locale keeps the expected texts independent of the machine's own settings.
class ReportFormatsTest : public testing::Test {
protected:
    void SetUp() override { RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia)); }
    // Runs after a failed assertion too, so a pin never leaks into the next test, not even the one
    // a test sets itself.
    void TearDown() override { RegionalFormat::unpin(); }
};

// Halves round away from zero by the decimal figure: 2.675 prints "2,68" though its double lies
// slightly below, and 2.5 prints "3", not the even 2. A value that rounds to zero loses its sign,
// so -0.004 prints "0,00".
TEST_F(ReportFormatsTest, NumberPatternsUseTheWorkstationMarks)
{
    const struct {
        double value;
        // Written with "," for groups and "." for decimals in any locale; just the result takes
        // the locale's marks.
        const char *pattern;
        const char *expected;
    } cases[] = {
        {1234567.891, "##,##0.00", "1.234.567,89"},
        {1234.5, "##,##0.#0", "1.234,50"},
        {1234.5, "#,##0.#0", "1.234,50"},
        {0, "##,##0.00", "0,00"},
        {-1500, "#,##0", "-1.500"},
        {999.5, "#,##0", "1.000"},
        {2.675, "0.00", "2,68"},
        {-0.004, "0.00", "0,00"},
        {2.5, "0", "3"},
        {7, "00", "07"},
        {123, "0#########", "123"},
        {1.5, "0.##", "1,5"},
        {2, "0.##", "2"},
        {150000, "Rp #,##0", "Rp 150.000"},
        // Amounts of billions keep their cents.
        {9000000000.0, "##,##0.00", "9.000.000.000,00"},
        {4 * 2250000000.0, "##,##0.00", "9.000.000.000,00"},
        {15000000000.0, "##,##0.00", "15.000.000.000,00"},
        {9876543210.5, "##,##0.00", "9.876.543.210,50"},
        {-9876543210.005, "##,##0.00", "-9.876.543.210,01"},
        {999999999999.99, "##,##0.00", "999.999.999.999,99"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::apply(c.value, c.pattern).toStdString(), c.expected);
    }
}

// A field printing a value identical to the one it printed last prints the text it printed then.
TEST_F(ReportFormatsTest, IdenticalValuesAreTheSameValueOfTheSameType)
{
    const QDate day(2024, 3, 5);
    const QTime time(14, 7, 9);
    const struct {
        const char *what;
        QVariant a;
        QVariant b;
        // False does not mean that the values differ: the same date given twice counts as not
        // identical. True is the strict answer, so 0.0 and -0.0, which compare equal as doubles,
        // must get false.
        bool identical;
    } cases[] = {
        {"one text", QStringLiteral("Anggrek"), QStringLiteral("Anggrek"), true},
        {"two texts", QStringLiteral("Anggrek"), QStringLiteral("Anggre"), false},
        {"a number as text and as an integer", QStringLiteral("1"), 1, false},
        {"an integer and a double", 1, 1.0, false},
        {"two integers", qlonglong(9000000000), qlonglong(9000000000), true},
        {"two doubles", 2.675, 2.675, true},
        {"zero and zero with a sign", 0.0, -0.0, false},
        {"NULL and an empty text", QVariant(QMetaType::fromType<QString>()), QString(""), false},
        {"two NULLs", QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<QString>()), true},
        {"NULLs of two types", QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<double>()), false},
        {"one local moment", QDateTime(day, time), QDateTime(day, time), true},
        {"two local moments", QDateTime(day, time), QDateTime(day, time.addSecs(1)), false},
        {"a local and a UTC moment", QDateTime(day, time), QDateTime(day, time, QTimeZone::utc()), false},
        {"two dates", day, day, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ValueFormat::identical(c.a, c.b), c.identical);
        // The answer may not depend on which value was printed first.
        EXPECT_EQ(ValueFormat::identical(c.b, c.a), c.identical);
        // Only a true answer promises equal text, whatever the pattern; values that are not
        // identical may still print alike.
        if (c.identical)
            for (const char *pattern : {"", "##,##0.00", "dd/MM/yyyy HH:mm"})
                EXPECT_EQ(ValueFormat::display(c.a, pattern, "-"), ValueFormat::display(c.b, pattern, "-")) << pattern;
    }
}

TEST_F(ReportFormatsTest, PinnedLocaleDecidesTheMarks)
{
    // Takes the place of the fixture's pin without an unpin between them.
    RegionalFormat::pin(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(NumberFormat::apply(1234567.5, "##,##0.00").toStdString(), "1,234,567.50");
}

// The letters "mm" mean the month in "dd/mm/yyyy" but the minutes in "hh:mm:ss"; "nn" gives
// minutes as well, and "YYYY" equals "yyyy".
TEST_F(ReportFormatsTest, DatePatternsInTheDocumentsSpellings)
{
    // Month 3 and minute 7 differ, so a wrong reading of "mm" shows; the single digits show the
    // padding, and hour 14 the 24-hour clock.
    const QDateTime moment(QDate(2021, 3, 5), QTime(14, 7, 9));
    const struct {
        const char *pattern;
        const char *expected;
    } cases[] = {
        {"dd/MM/yyyy", "05/03/2021"},
        {"dd-MM-yyyy HH:mm", "05-03-2021 14:07"},
        {"dd MMMM yyyy", "05 Maret 2021"},
        {"dd MMMM YYYY", "05 Maret 2021"},
        {"dd MMM yyyy", "05 Mar 2021"},
        {"dd/mm/yyyy", "05/03/2021"},
        {"hh:mm:ss", "14:07:09"},
        {"hh:nn", "14:07"},
        {"yyyy-MM-dd", "2021-03-05"},
        {"MMMM yyyy", "Maret 2021"},
        {"dd - MM - yyyy", "05 - 03 - 2021"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(DateFormat::apply(moment, c.pattern).toStdString(), c.expected);
    }
}

// Text that reads as a number or an ISO moment is formatted as one, and other text prints
// unchanged. QVariant() prints the null text, while a variant holding a null QString prints empty.
TEST_F(ReportFormatsTest, ValuesChooseTheirPatternByType)
{
    const struct {
        QVariant value;
        const char *pattern;
        // Without a pattern a moment still gets day, month, year and seconds, but a number keeps a
        // plain point: 0.1 + 0.2 prints "0.3", not "0,3" or its full binary expansion.
        const char *expected;
    } cases[] = {
        {QVariant(), "##,##0.00", " - "},
        {QVariant(QString()), "", ""},
        {QVariant("1500.5"), "##,##0.00", "1.500,50"},
        {QVariant("tanpa angka"), "##,##0.00", "tanpa angka"},
        {QVariant(QDate(2024, 12, 1)), "dd MMMM yyyy", "01 Desember 2024"},
        {QVariant("2024-01-31T08:30:00"), "dd/MM/yyyy HH:mm", "31/01/2024 08:30"},
        {QVariant(QDateTime(QDate(2024, 1, 31), QTime(8, 30))), "", "31/01/2024 08:30:00"},
        {QVariant(42), "", "42"},
        {QVariant(0.1 + 0.2), "", "0.3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString() + " with " + c.pattern);
        EXPECT_EQ(ValueFormat::display(c.value, c.pattern, " - ").toStdString(), c.expected);
    }
}

// The "ado" prefix matches in either case, the column keeps its own spelling, and extra spaces
// around the formula's parts do no harm.
TEST(FieldSource, ReadsColumnsAndTheNullFormula)
{
    const struct {
        const char *text;
        const char *column;
        bool replacesNull;
        // Stays an invalid QVariant for a plain column; quoted text keeps its inner spaces, and a
        // bare 0 becomes a number.
        QVariant replacement;
    } cases[] = {
        {"{ado.nocm}", "nocm", false, QVariant()},
        {"{Ado.NonPj}", "NonPj", false, QVariant()},
        {"if isnull({ado.namarekanan})  then \" - \" else {ado.namarekanan} ", "namarekanan", true, QVariant(" - ")},
        {"if isnull({ado.diskon}) then 0 else {ado.diskon} ", "diskon", true, QVariant(0LL)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const FieldSource source = FieldSource::parse(c.text);
        EXPECT_EQ(source.column().toStdString(), c.column);
        EXPECT_EQ(source.replacesNull(), c.replacesNull);
        EXPECT_EQ(source.nullReplacement(), c.replacement);
    }
    // In turn: no braces, no prefix, a replacement that is neither quoted nor a number, and no
    // text at all. Each must throw rather than give a source that reads nothing.
    for (const char *bad : {"ado.nocm", "{nocm}", "if isnull({ado.a}) then x else {ado.a}", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FieldSource::parse(bad), Failure);
    }
}

} // namespace
