#pragma once

#include "data/QueryBuilder.h"

#include <QString>

// The queries of the company receivable card and its balance recap. An
// idPerusahaan or noPosting of "" takes every company or posting; every value
// is bound. A share counts once however many posting lines hold it.
namespace CompanyCardQuery {

// A row per posting, receipt and company (the company labelled "KPS - " + id):
// the billed totalpenjamin, the paid totalsudahdibayar and the saldo of its
// shares. On each posting a share whose bill has several receipts counts in the
// row of its first receipt and nowhere else, so a posting's rows add up to its
// shares and are the same whether or not noPosting names it (a share on two
// postings counts on each); jumlahtagihan, jumlahbayar and jumlahsaldo repeat the
// amounts.
QueryBuilder card(const QString &idPerusahaan, const QString &noPosting);

// The active postings of the period (tglposting between the bounds as sent) per
// posting date, note, posting and company, and beside each its receipts of
// company receivable payments (76) per receipt note. jumlahtagihan, jumlahbayar
// and jumlahsaldo carry the posting rows' amounts alone: a receipt row shows
// again the shares of the bills it pays.
QueryBuilder cardDetail(const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                        const QString &noPosting);

// The saldo per company of the postings of the period, whatever their state.
QueryBuilder balanceRecap(const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                          const QString &noPosting);

} // namespace CompanyCardQuery
