#pragma once

#include "data/QueryBuilder.h"

#include <QString>

// The non-cash journal: what registrations earn without cash at the cashier. The
// guarantors' shares of bills not cancelled, the discounts on services and, for inpatient
// care (department 16), the patients' deposits, of the days from tglAwal 00:00:00 to
// tglAkhir 23:59:59. The outpatient journal covers every other department, a last room
// without one included.
namespace NonCashJournalQuery {

enum class Care { Outpatient, Inpatient };

// A line per day, account, description and source moment: kdperkiraan, keterangan, tgl
// ("YYYY-MM-DD"), total, tglregistrasi, and akun (account and description, the pair the
// summary sums its lines by).
QueryBuilder summary(Care care, const QString &tglAwal, const QString &tglAkhir);

// A line per registration and source moment: tgl, tglregistrasi, noregistrasi, nocm,
// namapasien, idruangan, namaruangan, iddepartemen, umum, perusahaan, bpjs, diskon,
// uangmuka (inpatient care only) and total. idRuangan, where not "", keeps the claims of
// registrations whose last room it is.
QueryBuilder detail(Care care, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan);

} // namespace NonCashJournalQuery
