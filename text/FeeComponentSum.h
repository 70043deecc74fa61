#pragma once

#include "text/DecimalAmount.h"

#include <QDateTime>
#include <array>

// One fee component (the medical or the paramedic fee) summed over a period's rows as the
// cashier's revenue reports settle it: its total, the part of it from registrations in
// office hours (InHoursWindow), and from those the five amounts the reports print.
class FeeComponentSum {
public:
    void add(const DecimalAmount &amount, const QDateTime &registered);

    const DecimalAmount &total() const { return total_; }
    const DecimalAmount &inHours() const { return inHours_; }

    // The total, 10 % of the in-hours part, the total again, the 7.5 % deduction and the
    // remainder. Each share is rounded to cents, halves away from zero, and the remainder
    // is the total less the rounded deduction, so the printed figures add up.
    std::array<DecimalAmount, 5> amounts() const;

private:
    DecimalAmount total_;
    DecimalAmount inHours_;
};
