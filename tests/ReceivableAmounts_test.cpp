/*
 * Follows a posting's total through the steps of a receivable: the total picks a surcharge tier,
 * total and surcharge are added and rounded to a whole amount, and an amount is spelled out in
 * words. Amounts are made from decimal text, so cents and halves are exact when a tier or a
 * rounding depends on them.
 */
#include "modules/Piutang/ReceivableAmounts.h"

#include <gtest/gtest.h>

namespace {

DecimalAmount receivableAmountsAmount(const char *text)
{
    // The result is dereferenced unchecked, so the tables may hold only text that fromText can
    // read.
    return *DecimalAmount::fromText(QString::fromLatin1(text));
}

} // namespace

TEST(ReceivableAmounts, TheSurchargeGrowsWithThePostingsTotal)
{
    const struct {
        const char *total;
        // The tiers begin exactly at 250000 and 1000000: 249999.99 still costs nothing, and
        // 999999.99 still costs 3000.
        int surcharge;
    } cases[] = {
        {"-500000", 0},
        {"0", 0},
        {"249999", 0},
        {"249999.99", 0},
        {"250000", 3000},
        {"250000.00", 3000},
        {"999999", 3000},
        // Every fraction below a million is in the middle tier.
        {"999999.01", 3000},
        {"999999.50", 3000},
        {"999999.99", 3000},
        {"1000000", 6000},
        {"1000000.50", 6000},
        {"125000000000", 6000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(SurchargeFor(receivableAmountsAmount(c.total)), c.surcharge);
    }
}

TEST(ReceivableAmounts, TheGrandTotalIsWholeWithHalvesGoingToTheEvenNeighbour)
{
    const struct {
        const char *total;
        int surcharge;
        // The surcharge is added before rounding: 1000001.50 + 6000 = 1006001.50, a half, goes to
        // the even 1006002. Anything past the half goes up, so 253000.51 gives 253001.
        const char *grandTotal;
    } cases[] = {
        {"1000000.50", 6000, "1006000"},
        {"1000001.50", 6000, "1006002"},
        {"250000.49", 3000, "253000"},
        {"250000.51", 3000, "253001"},
        {"2.5", 0, "2"},
        {"3.5", 0, "4"},
        {"0.5", 0, "0"},
        {"-2.5", 0, "-2"},
        {"-3.5", 0, "-4"},
        {"999999999999.5", 6000, "1000000006000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(GrandTotalOf(receivableAmountsAmount(c.total), c.surcharge).plainText().toStdString(), c.grandTotal);
    }
}

TEST(ReceivableAmounts, WordsOfAnAmountStandBetweenTheMarksOneBlankApartWithTheirCents)
{
    const struct {
        const char *whole;
        // Cents are read as a number after KOMA, so .50 is LIMA PULUH; a whole amount has no KOMA
        // part. Without words, the blanks beside both marks remain.
        const char *words;
    } cases[] = {
        {"1006000", "# SATU JUTA ENAM RIBU RUPIAH #"},
        {"1094", "# SERIBU SEMBILAN PULUH EMPAT RUPIAH #"},
        {"125287458243.50", "# SERATUS DUA PULUH LIMA MILYAR DUA RATUS DELAPAN PULUH TUJUH JUTA EMPAT RATUS LIMA PULUH "
                            "DELAPAN RIBU DUA RATUS EMPAT PULUH TIGA KOMA LIMA PULUH RUPIAH #"},
        {"0", "# NOL RUPIAH #"},
        // A negative amount has no words.
        {"-6000", "#  #"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(AmountWordsOf(receivableAmountsAmount(c.whole)).toStdString(), c.words);
    }
}
