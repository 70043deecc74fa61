/*
 * Keeps two running sums and takes the shares from them only in amounts(), so rounding touches
 * each share once and not each row.
 */
#include "text/FeeComponentSum.h"

#include "text/InHoursWindow.h"

namespace {

DecimalAmount rate(const char *percent)
{
    // Dereferenced unchecked: percent must be valid decimal text.
    return *DecimalAmount::fromText(QString::fromLatin1(percent));
}

} // namespace

void FeeComponentSum::add(const DecimalAmount &amount, const QDateTime &registered)
{
    total_ += amount;
    if (InHoursWindow(registered))
        inHours_ += amount;
}

std::array<DecimalAmount, 5> FeeComponentSum::amounts() const
{
    const DecimalAmount inHoursShare = inHours_.percent(rate("10")).rounded(2);
    const DecimalAmount deduction = total_.percent(rate("7.5")).rounded(2);
    // For a total of 100.10 the deduction 7.5075 becomes 7.51 and the remainder 92.59.
    DecimalAmount remainder = total_;
    remainder -= deduction;
    return {total_, inHoursShare, total_, deduction, remainder};
}
