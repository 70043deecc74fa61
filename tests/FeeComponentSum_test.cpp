/*
 * Feeds fees with their registration times into a FeeComponentSum and compares the five resulting
 * amounts as plain texts. Each case also checks that the last two amounts add up exactly to the
 * total.
 */
#include "text/FeeComponentSum.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

DecimalAmount feeComponentSumAmount(const char *text)
{
    return DecimalAmount::fromText(QString::fromLatin1(text)).value();
}

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString plain(const std::array<DecimalAmount, 5> &amounts)
{
    QStringList texts;
    for (const DecimalAmount &feeComponentSumAmount : amounts)
        texts << feeComponentSumAmount.plainText();
    return texts.join(u' ');
}

} // namespace

TEST(FeeComponentSum, SumsInHoursApartAndSettlesFiveAmountsThatAddUp)
{
    // 1 March 2024 is a Friday, 2 March a Saturday.
    const struct {
        const char *name;
        std::vector<std::pair<const char *, const char *>> rows;
        // In order: the total, 10 % of the fees in hours, the total again, a deduction of 7.5 %
        // and the remainder. In the second case only the 150000 of Friday 07:01 is in hours,
        // giving 15000; the deduction is 7.5 % of all 220000, or 16500, which leaves 203500.
        const char *amounts;
    } cases[] = {
        {"none", {}, "0 0 0 0 0"},
        {"in and out of hours",
         {{"150000", "2024-03-01 07:01"}, {"50000", "2024-03-01 13:00"}, {"20000", "2024-03-02 09:00"}},
         "220000 15000 220000 16500 203500"},
        // 7.5 % of 0.20 is 0.015 and 10 % of 0.05 is 0.005: both halves of a cent go up.
        {"halves of a cent", {{"0.05", "2024-03-01 08:00"}, {"0.15", "2024-03-01 14:00"}}, "0.2 0.01 0.2 0.02 0.18"},
        {"below half a cent", {{"0.04", "2024-03-01 08:00"}, {"0.02", "2024-03-01 06:00"}}, "0.06 0 0.06 0 0.06"},
        // 7.5 % of 1,000,001.50 is 75,000.1125: the deduction keeps 75,000.11 and the
        // remainder is what the total leaves of it.
        {"remainder of the rounded deduction", {{"1000001.50", "2024-03-01 12:00"}},
         "1000001.5 100000.15 1000001.5 75000.11 925001.39"},
        {"a returned fee", {{"100000", "2024-03-01 09:00"}, {"-100000.10", "2024-03-01 10:00"}},
         "-0.1 -0.01 -0.1 -0.01 -0.09"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new sum for each case, since add() accumulates. Rounding comes after the adding: fees
        // of 0.05 and 0.15 deduct 0.02 from their sum, where rounding each by itself would give
        // 0.01.
        FeeComponentSum sum;
        for (const auto &[fee, registered] : c.rows)
            sum.add(feeComponentSumAmount(fee), at(registered));
        EXPECT_EQ(plain(sum.amounts()).toStdString(), c.amounts);
        DecimalAmount settled = sum.amounts()[3];
        settled += sum.amounts()[4];
        EXPECT_EQ(settled.plainText().toStdString(), sum.total().plainText().toStdString());
    }
}
