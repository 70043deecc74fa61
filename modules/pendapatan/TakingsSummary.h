#pragma once

#include "text/DecimalAmount.h"
#include "text/FeeComponentSum.h"

#include <array>

class ReportDesigner;

// The summary the cashier's revenue reports end with: the takings in cash, by other
// payment methods and from guarantors, and the medical (component 35) and paramedic
// (component 25) fees with their shares. The reports print it as sixteen amounts in one
// order, in the text objects of the TakingsSummary part.
struct TakingsSummary {
    DecimalAmount cash;
    DecimalAmount otherMethods;
    DecimalAmount guarantors;
    FeeComponentSum medicalFee;
    FeeComponentSum paramedicFee;

    // Cash, other methods, 3 % of them (rounded to cents, halves away from zero),
    // guarantors, the five amounts of each fee, zero, and the paramedic fee's remainder.
    std::array<DecimalAmount, 16> amounts() const;
    // Writes the amounts "##,##0.00" into the part's objects, included under prefix.
    void showOn(ReportDesigner &report, const QString &prefix) const;
};
