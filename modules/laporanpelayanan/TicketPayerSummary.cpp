#include "modules/laporanpelayanan/TicketPayerSummary.h"

#include "data/Recordset.h"
#include "text/Failure.h"

namespace {

DecimalAmount ticketPayerSummaryAmountOf(const Recordset &rows, const char *column)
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
        summary.tariff = ticketPayerSummaryAmountOf(rows, "tarif");
    for (; !rows.eof(); rows.moveNext()) {
        summary.insuredQuantity += ticketPayerSummaryAmountOf(rows, "qtybpjs");
        summary.insuredTotal += ticketPayerSummaryAmountOf(rows, "totalbpjs");
        summary.otherQuantity += ticketPayerSummaryAmountOf(rows, "qtynonbpjs");
        summary.otherTotal += ticketPayerSummaryAmountOf(rows, "totalnonbpjs");
    }
    return summary;
}
