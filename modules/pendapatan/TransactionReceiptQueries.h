#pragma once

#include "data/QueryBuilder.h"

// The queries of the receipts per transaction: each receipt of a bill (`sbm`) whose time
// lies in a period, with the kind of transaction, the patient or buyer, payer class, room,
// doctor and cashier, and the amount under cash or non-cash (its payment method read
// once). The filters: the registration's doctor, its last room, the cashier (the staff
// behind the receiving login). Rows come grouped by cashier.
namespace TransactionReceiptQueries {

struct Filters {
    QString tglAwal, tglAkhir, idDokter, idRuangan, idKasir;
};

// A row per receipt; `jenistransaksi` "Pelayanan Umum" for a registration's bill,
// "Laundry" or "Farmasi" for a bill number beginning "NL" or "OB", else NULL.
QueryBuilder summary(const Filters &filters);
// A row per receipt with its bill's revenue split by product group: the service lines
// and the sale lines each summed per bill before they meet the receipt, so neither
// multiplies the other.
QueryBuilder detail(const Filters &filters);

} // namespace TransactionReceiptQueries
