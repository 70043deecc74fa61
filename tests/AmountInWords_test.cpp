/*
 * Pins the Indonesian wording of rupiah amounts, down to the spaces between the words.
 * AmountInWords takes a number; AmountTextInWords takes text, and its second argument decides
 * whether the decimals are read as one two-digit number or digit by digit. Tables pair each input
 * with its exact text. Input that cannot be worded gives an empty text or a short notice, and a
 * stray character is also reported through the operator.
 */
#include "text/AmountInWords.h"

#include "support/ScriptedOperator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The trailing space matters: a unit name is joined straight on, and before " RUPIAH" it makes the
// double space the expected texts carry.
const std::string Nines = "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN ";
// The words of 999,999,999,999,999, the highest amount read here: five groups of three digits. It
// is built from Nines and must stay below it, since constants of one file are initialised in
// order.
const std::string AllNines =
    Nines + "TRILYUN " + Nines + "MILYAR " + Nines + "JUTA " + Nines + "RIBU " + Nines + " RUPIAH";

struct AmountCase {
    double amount;
    std::string words;
};

struct TextCase {
    const char *text;
    std::string words;
};

} // namespace

TEST(AmountInWords, ReadsWholeAmountsInThousandsGroups)
{
    // A thousands group of one reads SERIBU when it leads the amount (1500) but SATU RIBU after a
    // higher group (1001000). An empty group drops its unit: 2000011000000 splits into 2, 000,
    // 011, 000, 000 and names no MILYAR. Zero has a single space before RUPIAH, a negative amount
    // gives empty text, and 1e15 gives a notice.
    const AmountCase cases[] = {
        {1, "SATU  RUPIAH"},
        {10, "SEPULUH  RUPIAH"},
        {11, "SEBELAS  RUPIAH"},
        {12, "DUA BELAS  RUPIAH"},
        {19, "SEMBILAN BELAS  RUPIAH"},
        {110, "SERATUS SEPULUH  RUPIAH"},
        {1000, "SERIBU  RUPIAH"},
        {1001, "SERIBU SATU  RUPIAH"},
        {1500, "SERIBU LIMA RATUS  RUPIAH"},
        {1999, "SERIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN  RUPIAH"},
        {2000, "DUA RIBU  RUPIAH"},
        {2021, "DUA RIBU DUA PULUH SATU  RUPIAH"},
        {21000, "DUA PULUH SATU RIBU  RUPIAH"},
        {101000, "SERATUS SATU RIBU  RUPIAH"},
        {1000000, "SATU JUTA  RUPIAH"},
        {1001000, "SATU JUTA SATU RIBU  RUPIAH"},
        {1000000001, "SATU MILYAR SATU  RUPIAH"},
        {1000000000000, "SATU TRILYUN  RUPIAH"},
        {2000011000000, "DUA TRILYUN SEBELAS JUTA  RUPIAH"},
        {999999999999999, AllNines},
        {0, "NOL RUPIAH"},
        {-5, ""},
        {-0.5, ""},
        {1e15, "NILAI TERLALU BESAR"},
        {2e15, "NILAI TERLALU BESAR"},
    };
    for (const AmountCase &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(AmountInWords(c.amount).toStdString(), c.words);
    }
}

TEST(AmountInWords, RoundsTheLastUnitOfAFraction)
{
    // A tie goes to the even unit, so 2.5 reads two and 3.5 reads four. Rounding up can carry
    // through the groups: 1999.6 becomes 2000.
    const AmountCase cases[] = {
        {2.5, "DUA  RUPIAH"},
        {3.5, "EMPAT  RUPIAH"},
        {12.4, "DUA BELAS  RUPIAH"},
        {10.7, "SEPULUH  RUPIAH"},
        // A last unit that rounds up to ten reads as the rounded amount.
        {9.5, "SEPULUH  RUPIAH"},
        {19.6, "DUA PULUH  RUPIAH"},
        {1999.6, "DUA RIBU  RUPIAH"},
        {1099.5, "SERIBU SERATUS  RUPIAH"},
    };
    for (const AmountCase &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(AmountInWords(c.amount).toStdString(), c.words);
    }
}

TEST(AmountTextInWords, ReadsTheDecimalsAsTwoDigits)
{
    ScriptedOperator op;
    // Commas are dropped as grouping. Decimals round to hundredths with ties to even: .565 gives
    // 56, .575 gives 58, .5651 gives 57. Reaching 100 hundredths carries into the rupiah, so
    // 99.995 reads one hundred. A decimal point leaves an extra space even when no decimals are
    // read, as 1000.00 shows against 1000.
    const TextCase cases[] = {
        {"1000", "SERIBU  RUPIAH"},
        {"0", "NOL RUPIAH"},
        {"0.00", "NOL RUPIAH"},
        {"000", "NOL RUPIAH"},
        {"110", "SERATUS SEPULUH  RUPIAH"},
        {"11000", "SEBELAS RIBU  RUPIAH"},
        {"21000", "DUA PULUH SATU RIBU  RUPIAH"},
        {"12,500", "DUA BELAS RIBU LIMA RATUS  RUPIAH"},
        {"1,000,000", "SATU JUTA  RUPIAH"},
        {"1001000", "SATU JUTA SATU RIBU  RUPIAH"},
        {"2000000000", "DUA MILYAR  RUPIAH"},
        {"1000000000000", "SATU TRILYUN  RUPIAH"},
        {"999,999,999,999,999", AllNines},
        {"1000.50", "SERIBU  KOMA LIMA PULUH  RUPIAH"},
        // One decimal digit is tenths, two are hundredths.
        {"1.5", "SATU  KOMA LIMA PULUH  RUPIAH"},
        {"1000.5", "SERIBU  KOMA LIMA PULUH  RUPIAH"},
        {"1000.05", "SERIBU  KOMA LIMA  RUPIAH"},
        {"3001.1", "TIGA RIBU SATU  KOMA SEPULUH  RUPIAH"},
        // Below one rupiah the whole part reads "NOL".
        {"0.50", "NOL  KOMA LIMA PULUH  RUPIAH"},
        {".05", "NOL  KOMA LIMA  RUPIAH"},
        {"0.995", "SATU   RUPIAH"},
        {"12.0", "DUA BELAS   RUPIAH"},
        {"1000.00", "SERIBU   RUPIAH"},
        {"1000.", "SERIBU   RUPIAH"},
        {"1000.567", "SERIBU  KOMA LIMA PULUH TUJUH  RUPIAH"},
        {"1000.565", "SERIBU  KOMA LIMA PULUH ENAM  RUPIAH"},
        {"1000.575", "SERIBU  KOMA LIMA PULUH DELAPAN  RUPIAH"},
        {"1000.5651", "SERIBU  KOMA LIMA PULUH TUJUH  RUPIAH"},
        {"1000.999", "SERIBU SATU   RUPIAH"},
        {"99.995", "SERATUS   RUPIAH"},
        {"", ""},
        {"1234567890123456", "(maksimal 15 digit)"},
        {"12345678901234.5", "(maksimal 15 digit)"},
        {"1.000.50", "(maksimal 15 digit)"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AmountTextInWords(QString::fromUtf8(c.text), QStringLiteral("rupiah")).toStdString(), c.words);
    }
    // The "(maksimal 15 digit)" refusals are told in the returned text alone, without a message.
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST(AmountTextInWords, WithoutAModeReadsTheDecimalsDigitByDigit)
{
    // A null mode keeps the decimals as typed: .50 reads LIMA NOL, and .999 is spelled out instead
    // of carrying to 1001.
    const TextCase cases[] = {
        {"1000.50", "SERIBU KOMA LIMA NOL  RUPIAH"},
        {"1000.999", "SERIBU KOMA SEMBILAN SEMBILAN SEMBILAN  RUPIAH"},
        {"0.5", "NOL KOMA LIMA  RUPIAH"},
        {"1000", "SERIBU  RUPIAH"},
        {"0", "NOL RUPIAH"},
        {"1.000.50", "(maksimal 15 digit)"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AmountTextInWords(QString::fromUtf8(c.text), QString()).toStdString(), c.words);
    }
}

TEST(AmountTextInWords, TellsTheOperatorOfACharacterThatIsNoDigit)
{
    // One wrong character spoils the whole text: 12a does not read as twelve, and a space is no
    // grouping mark.
    for (const char *text : {"-5", "abc", "1 000", "12a"}) {
        SCOPED_TRACE(text);
        // A new operator for each text, so the count of one message holds per text.
        ScriptedOperator op;
        EXPECT_EQ(AmountTextInWords(QString::fromUtf8(text), QStringLiteral("rupiah")), QString());
        ASSERT_EQ(op.messages.size(), 1);
        EXPECT_EQ(op.messages[0].text, QStringLiteral("Harus karakter angka!"));
        EXPECT_EQ(op.messages[0].title, QStringLiteral("Karakter Tidak Valid"));
        EXPECT_EQ(op.messages[0].icon, Operator::Icon::Critical);
    }
}
