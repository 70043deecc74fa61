/*
 * Follows a Code 128 barcode from text to pixels. Text becomes symbol values, the values become
 * one string of bar and space widths, and the picture draws that string. The number tests cover
 * the step before, where a number is turned into the text to encode. The tests share no state.
 */
#include "printing/engine/Barcode128Picture.h"
#include "printing/engine/Code128.h"
#include "text/Failure.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(Code128, EverySymbolCharacterIsElevenModulesWithAnEvenBarWidth)
{
    QSet<QString> seen;
    // Stop is left out because its pattern has seven widths and 13 modules (2+3+3+1+1+1+2). The
    // start codes are inside the loop.
    for (int value = 0; value < Code128::Stop; ++value) {
        SCOPED_TRACE(value);
        const QString widths = Code128::pattern(value);
        ASSERT_EQ(widths.size(), 6);
        int modules = 0;
        int bars = 0;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            modules += widths.at(i).digitValue();
            // Widths alternate starting with a bar, so even positions are bars. "211214" has bars
            // 2+1+1=4 and spaces 1+2+4=7, together 11.
            if (i % 2 == 0)
                bars += widths.at(i).digitValue();
        }
        EXPECT_EQ(modules, 11);
        EXPECT_EQ(bars % 2, 0);
        EXPECT_FALSE(seen.contains(widths));
        seen.insert(widths);
    }
    EXPECT_EQ(Code128::pattern(Code128::StartB), QStringLiteral("211214"));
    EXPECT_EQ(Code128::pattern(Code128::Stop), QStringLiteral("2331112"));
    EXPECT_THROW(Code128::pattern(107), Failure);
}

TEST(Code128, SymbolValuesCarryStartCheckAndStop)
{
    // Each character is its code minus 32, and digits are not paired. The value before the 106 is
    // the check: for "0", 104+16=120 and 120 mod 103=17; for " ~", 104+0+2×94=292 and 292 mod
    // 103=86.
    const struct {
        QString text;
        QList<int> values;
    } cases[] = {
        {"123456", {104, 17, 18, 19, 20, 21, 22, 16, 106}},
        {"0", {104, 16, 17, 106}},
        // 104 + 40 + 2×69 + 3×76 + 4×76 + 5×79 = 1209, 1209 mod 103 = 76
        {"Hello", {104, 40, 69, 76, 76, 79, 76, 106}},
        {" ~", {104, 0, 94, 86, 106}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Code128::symbolValues(c.text), c.values);
    }
    // Empty text, a control character and a letter outside ASCII are refused, not skipped or
    // replaced.
    for (const QString &refused : {QString(), QStringLiteral("a\tb"), QStringLiteral("é")}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_THROW(Code128::symbolValues(refused), Failure);
    }
}

TEST(Code128, WidthsOfAMedicalRecordNumber)
{
    // Start, six digits, check value 16 and stop: eight patterns of six widths and one of seven.
    EXPECT_EQ(Code128::widths("123456"),
              QStringLiteral("211214" "123221" "223211" "221132" "221231" "213212" "223112" "123122" "2331112"));
}

TEST(Code128, NumberTextDropsLeadingZeros)
{
    const struct {
        double value;
        QString text;
    } cases[] = {
        {123456, "123456"}, {0, "0"}, {999999999999999, "999999999999999"}, {-42, "-42"}, {12.5, "12.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Code128::textOfNumber(c.value), c.text);
    }
    EXPECT_EQ(Code128::textOfNumber(QStringLiteral("00123456").toDouble()), QStringLiteral("123456"));
}

TEST(Code128, RecordNumberTextIsItsValueButNeverAnExponent)
{
    // Text that is not a number gives an empty string instead of a Failure.
    const struct {
        const char *number;
        const char *text;
    } cases[] = {
        {"00123456", "123456"},
        {" 654321 ", "654321"},
        {"999999999999999", "999999999999999"},
        {"000999999999999999", "999999999999999"},
        // More digits than the value keeps: digit for digit.
        {"1234567890123456", "1234567890123456"},
        {"00123456789012345678", "123456789012345678"},
        {"+123456789012345678", "123456789012345678"},
        {"-123456789012345678", "-123456789012345678"},
        {"12.5", "12.5"},
        {"RM-0017", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Code128::textOfRecordNumber(QString::fromLatin1(c.number)), QString::fromLatin1(c.text));
    }
}

// The columns of the picture that hold a bar, read back from its pixels.
QString columnsOf(const QImage &picture, int row)
{
    QString columns;
    // Only pure black counts as a bar, so a blurred or grey edge would read as white and fail the
    // comparison.
    for (int x = 0; x < picture.width(); ++x)
        columns += picture.pixelColor(x, row) == Qt::black ? u'1' : u'0';
    return columns;
}

TEST(Barcode128Picture, DrawsBarByBarBetweenTheQuietZones)
{
    const QImage picture = Barcode128Picture::draw(Code128::widths("123456"));
    ASSERT_EQ(picture.size(), QSize(425, 35));

    QString expected;
    bool bar = true;
    // One pixel per module: a bar of 2 adds "11", the space of 1 after it adds "0". Eight symbols
    // of 11 modules and a stop of 13 make 101.
    for (const QChar digit : Code128::widths("123456")) {
        expected += QString(digit.digitValue(), bar ? u'1' : u'0');
        bar = !bar;
    }
    ASSERT_EQ(expected.size(), 101);

    EXPECT_EQ(columnsOf(picture, 0), QString(425, u'0')) << "the top row stays white";
    // The first row under the white one, a middle row and the last row, so the bars must reach the
    // bottom edge.
    for (int row : {1, 17, 34}) {
        SCOPED_TRACE(row);
        const QString columns = columnsOf(picture, row);
        EXPECT_EQ(columns.left(20), QString(20, u'0'));
        EXPECT_EQ(columns.mid(20, 101), expected);
        EXPECT_EQ(columns.mid(121), QString(425 - 121, u'0'));
    }
    // The symbol runs from pixel 20 to pixel 120 and ends in a bar.
    EXPECT_EQ(columnsOf(picture, 10).lastIndexOf(u'1'), 120);
    EXPECT_THROW(Barcode128Picture::draw(QStringLiteral("2x1")), Failure);
}

} // namespace
