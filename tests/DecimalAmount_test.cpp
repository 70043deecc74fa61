/*
 * Checks decimal arithmetic that must not pass through floating point, from reading a text through
 * sums, percentages and rounding to the printed report. The first tests compare plain texts, which
 * use a dot and no grouping. The later ones pin Indonesian marks and check the number patterns,
 * then run a report definition over given rows and read the texts collected from its first page.
 */
#include "printing/engine/NumberFormat.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/PageSink.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/engine/ReportPage.h"
#include "tests/support/CollectedPages.h"
#include "text/DecimalAmount.h"

#include <gtest/gtest.h>

namespace {

// The pinned format lives outside the fixture object, so it has to be released after each test or
// later tests would inherit the Indonesian marks.
class IndonesianMarks : public testing::Test {
protected:
    void SetUp() override { RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia)); }
    void TearDown() override { RegionalFormat::unpin(); }
};

DecimalAmount amount(const char *text)
{
    // value() throws when the text is no amount, so a mistyped sample stops the test and cannot
    // pass as zero.
    return DecimalAmount::fromText(QString::fromLatin1(text)).value();
}

} // namespace

// The quick reading of a plain text agrees with making the amount, and so does every other.
TEST(DecimalAmount, APlainTextIsTheAmountsPlainText)
{
    // Good and bad texts are mixed on purpose: the loop does not say which are amounts, only that
    // both ways of reading give the same verdict and the same text.
    for (const char *text : {"0", "-0", "0.00", "-0.000", "12500.00", "12500", "-12500.50", "-0.50", "0.05", "5.", "-5.",
                             "10.10", "1234567890123456789.1200", ".5", "-.50", "007.250", "+7", " 12.00 ", "00", "-",
                             "", ".", "1.2.3", "12a", "1 000", "--1", "1e5"}) {
        SCOPED_TRACE(text);
        const QString given = QString::fromLatin1(text);
        const std::optional<DecimalAmount> made = DecimalAmount::fromText(given);
        const std::optional<QString> plain = DecimalAmount::plainTextOf(given);
        // Has to be an ASSERT: plain is dereferenced below whenever made holds a value, so the
        // test must end here if the two disagree.
        ASSERT_EQ(plain.has_value(), made.has_value());
        if (made)
            EXPECT_EQ(plain->toStdString(), made->plainText().toStdString());
    }
}

TEST(DecimalAmount, AddsAmountsOfEitherSignWithoutRounding)
{
    // The sums drop trailing zeros, and 0.10 plus 0.20 is exactly 0.3, which binary doubles miss.
    // The 18-digit case holds more digits than a double can keep.
    const struct {
        std::vector<const char *> amounts;
        const char *sum;
    } cases[] = {
        {{"100000", "50000"}, "150000"},
        {{"0.10", "0.20"}, "0.3"},
        {{"1234567890123456.78", "0.01"}, "1234567890123456.79"},
        {{"-250000.00"}, "-250000"},
        {{"100", "-250.5"}, "-150.5"},
        {{"-0.5", "0.5"}, "0"},
        {{"+7", "007.250"}, "14.25"},
        {{}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sum);
        // A new amount starts at zero, which is also the result for the empty list.
        DecimalAmount sum;
        for (const char *text : c.amounts)
            sum += amount(text);
        EXPECT_EQ(sum.plainText().toStdString(), c.sum);
    }
    // The decimal mark in a text is the dot whatever the region, so "1,5" is refused, as is an
    // exponent.
    for (const char *notAnAmount : {"", "-", "1.2.3", "1,5", "12a", "1e3"})
        EXPECT_FALSE(DecimalAmount::fromText(QString::fromLatin1(notAnAmount))) << notAnAmount;
}

TEST(DecimalAmount, SubtractsTakesARateInPercentAndRoundsToPlacesExactly)
{
    // Each row is used twice: amount less other gives difference, and rate percent of amount gives
    // share, which is then rounded to two places. For 0.30 at 3 percent the share is 0.009, or
    // 0.01 in cents.
    const struct {
        const char *amount;
        const char *other;
        const char *difference;
        const char *rate;
        const char *share;
        const char *shareInCents;
    } cases[] = {
        {"150000", "11250", "138750", "7.5", "11250", "11250"},
        {"0.30", "0.1", "0.2", "3", "0.009", "0.01"},
        {"100", "250.5", "-150.5", "10", "10", "10"},
        {"1234567890123456.78", "0.01", "1234567890123456.77", "7.5", "92592591759259.2585", "92592591759259.26"},
        // Halves of a cent go away from zero, either way.
        {"1.5", "0.5", "1", "7.5", "0.1125", "0.11"},
        {"0.5", "0.5", "0", "3", "0.015", "0.02"},
        {"-0.5", "-0.5", "0", "3", "-0.015", "-0.02"},
        {"-200", "-50", "-150", "10", "-20", "-20"},
        {"99.99", "0", "99.99", "0", "0", "0"},
        {"0", "12.345", "-12.345", "7.5", "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        DecimalAmount difference = amount(c.amount);
        // Subtraction changes the left side in place, so the share below starts from a newly read
        // amount.
        difference -= amount(c.other);
        EXPECT_EQ(difference.plainText().toStdString(), c.difference);
        const DecimalAmount share = amount(c.amount).percent(amount(c.rate));
        EXPECT_EQ(share.plainText().toStdString(), c.share);
        EXPECT_EQ(share.rounded(2).plainText().toStdString(), c.shareInCents);
    }
    // Rounding can carry through all digits, as 999.995 becomes 1000, and a negative that rounds
    // to nothing loses its sign. Places are a maximum, so 7.1 is not padded.
    EXPECT_EQ(amount("2.345").rounded(2).plainText().toStdString(), "2.35");
    EXPECT_EQ(amount("-2.344").rounded(2).plainText().toStdString(), "-2.34");
    EXPECT_EQ(amount("-0.004").rounded(2).plainText().toStdString(), "0");
    EXPECT_EQ(amount("999.995").rounded(2).plainText().toStdString(), "1000");
    EXPECT_EQ(amount("7.1").rounded(2).plainText().toStdString(), "7.1");
}

TEST(DecimalAmount, RoundsToAWholeAmountTakingHalvesToTheEvenNeighbour)
{
    // Only an exact half looks at the neighbour: 2500.5 goes down to 2500 and 2501.5 up to 2502,
    // but 2500.50001 goes up regardless. This differs from rounded(), which takes halves away from
    // zero.
    const struct {
        const char *amount;
        const char *whole;
    } cases[] = {
        {"2500.5", "2500"},    {"2501.5", "2502"},   {"2500.50001", "2501"}, {"2500.49999", "2500"},
        {"9999.5", "10000"},   {"0.5", "0"},         {"1.5", "2"},           {"-2501.5", "-2502"},
        {"-2500.5", "-2500"},  {"-0.5", "0"},        {"-0.6", "-1"},         {"1234.000", "1234"},
        {"99999999999999999.5", "100000000000000000"}, {"7", "7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(amount(c.amount).wholeHalfToEven().plainText().toStdString(), c.whole);
    }
}

TEST_F(IndonesianMarks, FormatsAnExactAmountRoundingHalvesAwayFromZero)
{
    // Patterns are written with a comma for groups and a dot for decimals, while the output
    // carries the pinned marks. As a double, 2.675 lies just below the half and would give 2,67;
    // the exact amount gives 2,68.
    const struct {
        const char *amount;
        const char *pattern;
        const char *text;
    } cases[] = {
        {"1234567890123456.785", "##,##0.00", "1.234.567.890.123.456,79"},
        {"2.675", "##,##0.00", "2,68"},
        {"-2.675", "##,##0.00", "-2,68"},
        {"-0.004", "##,##0.00", "0,00"},
        {"0", "##,##0.00", "0,00"},
        {"999.995", "#,##0.#0", "1.000,00"},
        {"25000.5", "#,##0", "25.001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(NumberFormat::apply(amount(c.amount), QString::fromLatin1(c.pattern)).toStdString(), c.text);
    }
}

TEST_F(IndonesianMarks, ReportFieldsAndSumsKeepEveryDigitOfTheDriversDecimalText)
{
    auto report = DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/amounts.json"));
    // Values go in as text to keep their digits. The null row prints blank and adds nothing, so
    // the total is 1234567890123456.78 plus 0.01 plus 0.10.
    report->Database().setRows(ReportRows({QStringLiteral("jumlah")},
                                          {{QStringLiteral("1234567890123456.78")}, {QStringLiteral("0.01")},
                                           {QVariant()}, {QStringLiteral("0.10")}}));
    CollectedPages sink;
    ReportLayout(*report, sink).run();
    QStringList texts;
    // The pages exist only once run() has filled the sink. The total comes last, after the rows in
    // their order.
    for (const PageItem &item : sink.pages.at(0).items)
        texts << item.text;
    EXPECT_EQ(texts, (QStringList{"1.234.567.890.123.456,78", "0,01", "", "0,10", "1.234.567.890.123.456,89"}));
}

TEST_F(IndonesianMarks, ASumAddsItsRowsToTheCentAsTheyPrint)
{
    // A 5 % fee leaves fractions of a cent on each row; the total is the sum of the printed rows.
    const struct {
        // The total adds the rounded rows: 633530.53 and 1053001.04 make 1686531.57, where the
        // unrounded values would end in ,56. Likewise three times 0.005 gives 0,03 and not 0,02.
        QStringList rows;
        QStringList printed;
    } cases[] = {
        {{"633530.525", "1053001.035"}, {"633.530,53", "1.053.001,04", "1.686.531,57"}},
        {{"0.005", "0.005", "0.005"}, {"0,01", "0,01", "0,01", "0,03"}},
        {{"100.004", "-0.005"}, {"100,00", "-0,01", "99,99"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows.join(u' ').toStdString());
        // The definition is read again for each case, so no rows or running sums are left from the
        // case before.
        auto report = DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/amounts.json"));
        QList<QVariantList> rows;
        for (const QString &row : c.rows)
            rows << QVariantList{row};
        report->Database().setRows(ReportRows({QStringLiteral("jumlah")}, rows));
        CollectedPages sink;
        ReportLayout(*report, sink).run();
        QStringList texts;
        for (const PageItem &item : sink.pages.at(0).items)
            texts << item.text;
        EXPECT_EQ(texts, c.printed);
    }
}
