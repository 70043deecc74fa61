#include "modules/Piutang/ReceivableAmounts.h"

#include "printing/compose/ReportTexts.h"

namespace {

bool atLeast(const DecimalAmount &amount, int bound)
{
    DecimalAmount difference = amount;
    difference -= DecimalAmount::fromDouble(bound);
    return !difference.isNegative();
}

} // namespace

int SurchargeFor(const DecimalAmount &total)
{
    if (atLeast(total, 1000000))
        return 6000;
    // Every total below a million that reaches the middle tier, fractions of a rupiah included.
    if (atLeast(total, 250000))
        return 3000;
    return 0;
}

DecimalAmount GrandTotalOf(const DecimalAmount &total, int surcharge)
{
    DecimalAmount grand = total;
    grand += DecimalAmount::fromDouble(surcharge);
    return grand.wholeHalfToEven();
}

QString AmountWordsOf(const DecimalAmount &amount)
{
    return ReportTexts::FramedWords(ReportTexts::RupiahInWords(amount));
}
