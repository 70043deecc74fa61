/*
 * Folds the ticket rows into four running sums and one tariff in a single pass.
 */
#include "modules/laporanpelayanan/TicketPayerSummary.h"

#include "data/Recordset.h"

TicketPayerSummary TicketPayerSummary::of(Recordset rows)
{
    TicketPayerSummary summary;
    rows.moveFirst();
    // The tariff must be read before the loop moves off the first row. Without rows it stays unset
    // and the sums keep their initial values.
    if (!rows.eof())
        summary.tariff = rows.amount(QStringLiteral("tarif"));
    for (; !rows.eof(); rows.moveNext()) {
        summary.insuredQuantity += rows.amount(QStringLiteral("qtybpjs"));
        summary.insuredTotal += rows.amount(QStringLiteral("totalbpjs"));
        summary.otherQuantity += rows.amount(QStringLiteral("qtynonbpjs"));
        summary.otherTotal += rows.amount(QStringLiteral("totalnonbpjs"));
    }
    return summary;
}
