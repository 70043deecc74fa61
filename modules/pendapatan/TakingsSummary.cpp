/*
 * Lays the takings and the two fees out as sixteen amounts and writes them by position into
 * numbered text objects.
 */
#include "modules/pendapatan/TakingsSummary.h"

#include "modules/pendapatan/FeeTallies.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/ReportDesigner.h"

#include <algorithm>

std::array<DecimalAmount, 16> TakingsSummary::amounts() const
{
    // Other methods of 1,234.50 give 37.035, which rounds to 37.04.
    const DecimalAmount cardFee = otherMethods.percent(*DecimalAmount::fromText(QStringLiteral("3"))).rounded(2);
    const std::array<DecimalAmount, 12> fees = FeeTallies::amounts(medicalFee, paramedicFee);
    std::array<DecimalAmount, 16> all{cash, otherMethods, cardFee, guarantors};
    // The twelve fee amounts fill indexes 4 to 15, behind the four takings.
    std::copy(fees.begin(), fees.end(), all.begin() + 4);
    return all;
}

void TakingsSummary::showOn(ReportDesigner &report, const QString &prefix) const
{
    const std::array<DecimalAmount, 16> all = amounts();
    const auto objects = report.ReportObjects();
    // Index 0 goes to "Jumlah1", index 15 to "Jumlah16".
    for (std::size_t i = 0; i < all.size(); ++i)
        objects.Item(prefix + QStringLiteral("Jumlah%1").arg(i + 1)).SetText(ReportTexts::AmountFigures(all[i]));
}
