/*
 * Turns two fee sums into the twelve figures of a tally and writes them to numbered report
 * objects. Rows are first added to each sum with addRows(), then showOn() lays both out through
 * amounts().
 */
#include "modules/pendapatan/FeeTallies.h"

#include "data/Recordset.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/ReportDesigner.h"

#include <algorithm>

namespace FeeTallies {

std::array<DecimalAmount, 12> amounts(const FeeComponentSum &medicalFee, const FeeComponentSum &paramedicFee)
{
    const std::array<DecimalAmount, 5> medical = medicalFee.amounts();
    const std::array<DecimalAmount, 5> paramedic = paramedicFee.amounts();
    std::array<DecimalAmount, 12> all;
    std::copy(medical.begin(), medical.end(), all.begin());
    std::copy(paramedic.begin(), paramedic.end(), all.begin() + 5);
    // Index 11 repeats index 9, so Jumlah12 shows the same figure as Jumlah10, and Jumlah11 shows
    // zero.
    all[10] = DecimalAmount();
    all[11] = paramedic[4];
    return all;
}

void showOn(ReportDesigner &report, const QString &prefix, const FeeComponentSum &medicalFee,
            const FeeComponentSum &paramedicFee)
{
    const std::array<DecimalAmount, 12> all = amounts(medicalFee, paramedicFee);
    const auto objects = report.ReportObjects();
    for (std::size_t i = 0; i < all.size(); ++i)
        objects.Item(prefix + QStringLiteral("Jumlah%1").arg(i + 1)).SetText(ReportTexts::AmountFigures(all[i]));
}

// Adds to what sum already holds and leaves rows at its end, so a second call with the same
// recordset adds nothing unless it is rewound.
void addRows(FeeComponentSum &sum, Recordset &rows)
{
    for (; !rows.eof(); rows.moveNext())
        sum.add(rows.amount(QStringLiteral("total")), rows.field(QStringLiteral("tglregistrasi")).toDateTime());
}

} // namespace FeeTallies
