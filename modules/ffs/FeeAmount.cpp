/*
 * Maps a role number to a price component and builds the SQL column expressions for its fee.
 * Nothing is run here: the surrounding query must provide the aliases pp and ppd.
 */
#include "modules/ffs/FeeAmount.h"

#include "text/NumberText.h"

namespace FeeAmount {

std::optional<Choice> choiceOf(const QString &idJasa)
{
    // Text that is no number gives an empty optional, which equals none of the three and so ends
    // in nullopt.
    const std::optional<double> number = NumberOfText(idJasa);
    if (number == 1.0)
        return Choice{35, QStringLiteral("Jasa Medis")};
    if (number == 2.0)
        return Choice{21, QStringLiteral("Jasa Dr Anestesi")};
    if (number == 3.0)
        return Choice{22, QStringLiteral("Jasa Asisten Spesialis")};
    return std::nullopt;
}

namespace {

QString feeAmountAmountOf(const QString &price)
{
    // A NULL discount would make the whole product NULL, so it counts as 0: (50000 - 0) * 2 =
    // 100000.
    return QStringLiteral("(%1 - COALESCE(ppd.hargadiscount, 0)) * pp.jumlah").arg(price);
}

} // namespace

QString fee(int component, const QString &price)
{
    return QStringLiteral("(CASE WHEN ppd.komponenhargafk = %1 THEN %2 ELSE 0 END)::text AS total, 0 AS remun")
        .arg(component)
        .arg(feeAmountAmountOf(price));
}

QString tariff(const QString &price)
{
    return amount(QStringLiteral("totalTarif"), price);
}

QString amount(const QString &column, const QString &price)
{
    return QStringLiteral("(%1)::text AS %2").arg(feeAmountAmountOf(price), column);
}

} // namespace FeeAmount
