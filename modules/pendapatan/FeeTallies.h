#pragma once

#include "text/DecimalAmount.h"
#include "text/FeeComponentSum.h"

#include <array>

class Recordset;
class ReportDesigner;

// The medical (component 35) and paramedic (component 25) fee tallies the cashier's
// revenue reports print as twelve amounts: the five of each fee (FeeComponentSum), zero,
// and the paramedic fee's remainder again. Definitions place them with the part
// FeeTallies, whose objects are Jumlah1 to Jumlah12.
namespace FeeTallies {

std::array<DecimalAmount, 12> amounts(const FeeComponentSum &medicalFee, const FeeComponentSum &paramedicFee);
// Writes the amounts "##,##0.00" into the objects prefix + "Jumlah1" to "Jumlah12".
void showOn(ReportDesigner &report, const QString &prefix, const FeeComponentSum &medicalFee,
            const FeeComponentSum &paramedicFee);
// Adds every row of rows to sum: its amount `total` (0 when NULL) registered at
// `tglregistrasi`.
void addRows(FeeComponentSum &sum, Recordset &rows);

} // namespace FeeTallies
