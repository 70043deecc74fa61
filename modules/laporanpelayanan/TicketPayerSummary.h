#pragma once

#include "text/DecimalAmount.h"

#include <QString>
#include <optional>

class Recordset;

// The registration tickets (product 395) of a month split by payer, summed exactly: the
// national health insurer's members (patient groups 2 and 4) and the other payers (1, 3
// and 5). The tariff is the insurer's price of the first ticket in service-time order.
struct TicketPayerSummary {
    static constexpr int TicketProduct = 395;

    // Adds every row of the rows (columns tarif, qtybpjs, totalbpjs, qtynonbpjs,
    // totalnonbpjs as decimal texts, NULL counting 0), the tariff from the first one.
    static TicketPayerSummary of(Recordset rows);

    // Nothing when the month has no ticket.
    std::optional<DecimalAmount> tariff;
    DecimalAmount insuredQuantity;
    DecimalAmount insuredTotal;
    DecimalAmount otherQuantity;
    DecimalAmount otherTotal;
};
