#pragma once

#include "data/QueryBuilder.h"

#include <QString>

// The guarantor journal: per registration day from tglAwal 00:00:00 to tglAkhir 23:59:59,
// the revenue of the bills not cancelled by payer group (umum 1, perusahaan 3 and 5, bpjs
// 2 and 4; total every group) and the discounts of the day's services: tgl ("YYYY-MM-DD"),
// umum, perusahaan, bpjs, diskon, total. The department rule of the outpatient journals
// applies to the last room; idRuangan, where not "", keeps the revenue of registrations
// whose last room it is.
namespace GuarantorJournalQuery {

QueryBuilder of(const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen, const QString &idRuangan);

} // namespace GuarantorJournalQuery
