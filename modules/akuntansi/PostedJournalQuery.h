#pragma once

#include "data/QueryBuilder.h"
#include "modules/akuntansi/PostedJournalKind.h"

#include <QString>

// The queries of a posted journal, chosen by its internal journal number
// (bound).
namespace PostedJournalQuery {

// A line per account of the journal, by account number: accountid, noaccount,
// namaaccount, the summed debit hargasatuand and credit hargasatuank, and the
// empty keteranganlainnya and nojurnal.
QueryBuilder summary(const QString &noJurnal);

// The transactions behind the journal's lines, read from the source rows of its
// kind: namaruangan, noMR, namapasien, produkfk, keteranganlainnya, hargaPP,
// jumlah, Total, noaccount, namaaccount (and columns no field shows), ordered
// by account name. A typeDetail of exactly "BEDAHARGA" lists the daily
// revenue's services whose journal line differs from their price instead.
QueryBuilder detail(PostedJournalKind::Source source, const QString &noJurnal, const QString &typeDetail);

} // namespace PostedJournalQuery
