#include "modules/laporanpelayanan/TicketPayerSummary.h"

#include "data/Recordset.h"
#include "text/Failure.h"

namespace {

DecimalAmount amountOf(const Recordset &rows, const char *column)
{
    const QVariant value = rows.field(QLatin1String(column));
    if (value.isNull())
        return DecimalAmount();
    const std::optional<DecimalAmount> amount = DecimalAmount::fromText(value.toString());
    if (!amount)
        throw Failure(QStringLiteral("the ticket summary: %1 \"%2\" is no amount")
                          .arg(QLatin1String(column), value.toString()));
    return *amount;
}

} // namespace

TicketPayerSummary TicketPayerSummary::of(Recordset &rows)
{
    TicketPayerSummary summary;
    rows.moveFirst();
    if (!rows.eof())
        summary.tariff = amountOf(rows, "tarif");
    for (; !rows.eof(); rows.moveNext()) {
        summary.insuredQuantity += amountOf(rows, "qtybpjs");
        summary.insuredTotal += amountOf(rows, "totalbpjs");
        summary.otherQuantity += amountOf(rows, "qtynonbpjs");
        summary.otherTotal += amountOf(rows, "totalnonbpjs");
    }
    return summary;
}
