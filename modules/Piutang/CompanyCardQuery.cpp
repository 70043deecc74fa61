/*
 * Builds the queries of a company's receivables card: the card by receipt, the detail of a period
 * and the balance for each company. All start from the same distinct posting lines and go from the
 * posted share to its bill, the registration and the company, and all pass through
 * filterCompanyAndPosting. The difficulty is that joining receipts repeats a share once for each
 * receipt of its bill: card counts the share in one row only, cardDetail keeps receipt rows apart
 * from posting rows, and balanceRecap joins no receipts.
 */
#include "modules/Piutang/CompanyCardQuery.h"

#include "data/CountedReceipts.h"
#include "data/UnionQuery.h"

namespace CompanyCardQuery {

namespace {

// The posting lines, a share posted twice on one posting taken once. A share not paid yet
// (no paid amount) has paid 0, so it owes its whole share.
const QString PostingLines = QStringLiteral(" FROM (SELECT DISTINCT noposting, nostrukfk, statusenabled "
                                            "FROM postinghutangpiutang_t) php");

// The column nostrukfk means two things here: in a posting line it is the share's norec, in the
// share it is the bill's norec.
const QString ShareJoins = QStringLiteral(" LEFT JOIN strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk"
                                          " LEFT JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk");

// The company is the one on the patient's registration, not one read from the posting. The posting
// is joined by its number; lu and p serve only to give card the full name behind the posting's
// login.
const QString CompanyJoins = QStringLiteral(" LEFT JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk"
                                            " LEFT JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk"
                                            " LEFT JOIN strukposting_t sp ON sp.noposting = php.noposting"
                                            " LEFT JOIN loginuser_s lu ON lu.id = sp.kdhistorylogins"
                                            " LEFT JOIN pegawai_m p ON p.id = lu.objectpegawaifk");

// Shares of 100 and 50 with 30 and NULL paid give 150, 30 and 120. Were every paid amount NULL,
// the paid sum and the balance would be NULL without COALESCE. The sums stay numeric here, and
// cardDetail turns them into text.
const QString Amounts = QStringLiteral("sum(spp.totalppenjamin) AS totalpenjamin,"
                                       " sum(COALESCE(spp.totalsudahdibayar, 0)) AS totalsudahdibayar,"
                                       " sum(spp.totalppenjamin) - sum(COALESCE(spp.totalsudahdibayar, 0)) AS saldo");

// The shares of the company and posting asked for; a cancelled bill's share is owed by nobody.
void filterCompanyAndPosting(QueryBuilder &query, const QString &idPerusahaan, const QString &noPosting)
{
    // The query given must already join rkn and sp, besides what the standing-bill condition
    // refers to.
    query.where(CountedReceipts::shareOfStandingBill()).filter(QStringLiteral("rkn.id = ?"), idPerusahaan).filter(QStringLiteral("sp.noposting = ?"), noPosting);
}

// One branch of the card detail: the active postings of the period, joined to
// their receipts of company payments when receipts is set.
QueryBuilder detailBranch(bool receipts, const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                          const QString &noPosting)
{
    // The same expression goes into the select list and the GROUP BY below; the two must stay
    // alike or the database rejects the query.
    const QString note = receipts ? QStringLiteral("sbm.keteranganlainnya") : QStringLiteral("sp.keteranganlainnya");
    // Receipt rows carry NULL here, so a sum over these three columns counts the posting rows
    // alone. The casts give the NULLs the numeric type of the other branch's sums.
    const QString postingAmounts = receipts ? QStringLiteral("NULL::numeric AS jumlahtagihan, NULL::numeric "
                                                             "AS jumlahbayar, NULL::numeric AS jumlahsaldo")
                                            : QStringLiteral("sum(spp.totalppenjamin) AS jumlahtagihan, "
                                                             "sum(COALESCE(spp.totalsudahdibayar, 0)) AS jumlahbayar,"
                                                             " sum(spp.totalppenjamin) - "
                                                             "sum(COALESCE(spp.totalsudahdibayar, 0)) AS jumlahsaldo");
    // UNION ALL matches columns by position, so both branches must list the same ones in the same
    // order. The inner joins drop a posting line that lacks its share, bill, registration or
    // company. The grouping below includes php.statusenabled, which is not selected: a posting
    // whose lines differ in it gives a row for each status.
    QueryBuilder branch(QStringLiteral("SELECT sp.tglposting, ") + note +
                        QStringLiteral(" AS keteranganlainnya, php.noposting, rkn.id AS idrekanan, "
                                       "rkn.namarekanan,"
                                       " 'KPS-' || rkn.id || ' ' || rkn.namarekanan AS kps, 0 AS adm, ") +
                        Amounts + QStringLiteral(", ") + postingAmounts + PostingLines +
                        QStringLiteral(" INNER JOIN strukpelayananpenjamin_t spp ON spp.norec = "
                                       "php.nostrukfk"
                                       " INNER JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk") +
                        (receipts ? QStringLiteral(" INNER JOIN strukbuktipenerimaan_t sbm ON "
                                                   "sbm.nostrukfk = spy.norec")
                                  : QString()) +
                        QStringLiteral(" INNER JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk"
                                       " INNER JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk"
                                       " INNER JOIN strukposting_t sp ON sp.noposting = php.noposting"));
    branch.periodAsSent(QStringLiteral("sp.tglposting"), tglAwal, tglAkhir)
        .where(QStringLiteral("sp.statusenabled::int = 1"));
    // This condition concerns the receipt, which only this branch joins as sbm.
    if (receipts)
        branch.where(CountedReceipts::companyPayment());
    filterCompanyAndPosting(branch, idPerusahaan, noPosting);
    // A receipt row of its own for each receipt, however alike their notes.
    branch.tail(QStringLiteral("GROUP BY sp.tglposting, ") + note +
                QStringLiteral(", php.noposting, rkn.id, rkn.namarekanan, php.statusenabled") +
                (receipts ? QStringLiteral(", sbm.norec") : QString()));
    return branch;
}

} // namespace

// The inner select gives a row for each posted share and receipt, with the share's amounts in one
// of them and 0 in the rest; the outer one adds them up. A share of 100 with 40 paid, on a bill
// with two receipts, gives 100 and 40, then 0 and 0: in total 100, 40 and a balance of 60, where
// plain sums would give 200 and 80. A bill without a receipt keeps its row through the left join,
// with a NULL date and note.
QueryBuilder card(const QString &idPerusahaan, const QString &noPosting)
{
    // Each posting counts its shares once, in the row of the first company payment of the
    // share's bill (of its first receipt where the company has paid none), so the share's
    // payment stands on the company's receipt and a posting's rows are those it has when
    // asked for alone.
    const QString once = QStringLiteral("CASE WHEN row_number() OVER (PARTITION BY php.noposting, spp.norec "
                                        "ORDER BY %2 IS TRUE DESC, sbm.tglsbm, sbm.norec, php.statusenabled) = 1"
                                        " THEN %1 ELSE 0 END");
    // The jumlah columns repeat the sums of the total columns under the names that cardDetail also
    // gives.
    QueryBuilder query(QStringLiteral("SELECT norec, tglsbm, keteranganlainnya, noposting, 'KPS "
                                      "- ' || idperusahaan AS idrekanan,"
                                      " namarekanan, statusenabled, namalengkap, "
                                      "sum(tagihan)::text AS totalpenjamin,"
                                      " sum(bayar)::text AS totalsudahdibayar, (sum(tagihan) - "
                                      "sum(bayar))::text AS saldo,"
                                      " sum(tagihan)::text AS jumlahtagihan, sum(bayar)::text "
                                      "AS jumlahbayar,"
                                      " (sum(tagihan) - sum(bayar))::text AS jumlahsaldo"
                                      " FROM (SELECT sp.norec, sbm.tglsbm, "
                                      "sbm.keteranganlainnya, php.noposting,"
                                      " rkn.id AS idperusahaan, rkn.namarekanan, "
                                      "php.statusenabled, p.namalengkap, ") +
                       once.arg(QStringLiteral("spp.totalppenjamin"), CountedReceipts::companyPayment()) + QStringLiteral(" AS tagihan, ") +
                       once.arg(QStringLiteral("COALESCE(spp.totalsudahdibayar, 0)"), CountedReceipts::companyPayment()) + QStringLiteral(" AS bayar") +
                       PostingLines +
                       ShareJoins +
                       QStringLiteral(" LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = "
                                      "spp.nostrukfk") +
                       CompanyJoins);
    // These conditions land in the inner select, before row_number is computed, so a share's first
    // row is chosen among the rows that pass them.
    filterCompanyAndPosting(query, idPerusahaan, noPosting);
    // The opening ")" closes the inner select, so conditions have to be added before this text.
    // Here norec is the posting's, not the receipt's: two receipts of one posting with the same
    // date and note fall into one row.
    query.tail(QStringLiteral(") shares GROUP BY norec, tglsbm, keteranganlainnya, "
                              "noposting, idperusahaan, namarekanan,"
                              " statusenabled, namalengkap ORDER BY noposting, tglsbm, "
                              "keteranganlainnya"));
    return query;
}

// A share of 100 on a bill with two company receipts appears in two receipt rows, each with
// totalpenjamin 100 and a NULL jumlahtagihan, and in one posting row with 100 in both. Adding
// totalpenjamin over all rows would therefore count it three times, while jumlahtagihan counts it
// once.
QueryBuilder cardDetail(const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                        const QString &noPosting)
{
    UnionQuery branches;
    branches.add(detailBranch(true, tglAwal, tglAkhir, idPerusahaan, noPosting))
        .add(detailBranch(false, tglAwal, tglAkhir, idPerusahaan, noPosting));
    // The outer select lets one ORDER BY cover both branches and casts the amounts after they are
    // summed. The text holds the markers of both branches, so branches.values() has to go with it,
    // the receipt branch's values first.
    return QueryBuilder(QStringLiteral("SELECT tglposting, keteranganlainnya, noposting, "
                                       "idrekanan, namarekanan, kps, adm,"
                                       " totalpenjamin::text AS totalpenjamin,"
                                       " totalsudahdibayar::text AS totalsudahdibayar, "
                                       "saldo::text AS saldo,"
                                       " jumlahtagihan::text AS jumlahtagihan, "
                                       "jumlahbayar::text AS jumlahbayar,"
                                       " jumlahsaldo::text AS jumlahsaldo FROM (") +
                            branches.text() + QStringLiteral(") lines"),
                        branches.values())
        .tail(QStringLiteral("ORDER BY tglposting, noposting, keteranganlainnya"));
}

// With no receipts joined, a bill with several of them cannot multiply its shares, so plain sums
// do without card's numbering of rows.
QueryBuilder balanceRecap(const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                          const QString &noPosting)
{
    QueryBuilder query(QStringLiteral("SELECT 'KPS - ' || rkn.id AS idrekanan, rkn.namarekanan,"
                                      " (sum(spp.totalppenjamin) - "
                                      "sum(COALESCE(spp.totalsudahdibayar, 0)))::text AS saldo") +
                       PostingLines + ShareJoins + CompanyJoins);
    query.periodAsSent(QStringLiteral("sp.tglposting"), tglAwal, tglAkhir);
    filterCompanyAndPosting(query, idPerusahaan, noPosting);
    // Sorting uses the id, not the label made from it: as text, "KPS - 10" would come before "KPS
    // - 9".
    query.tail(QStringLiteral("GROUP BY rkn.id, rkn.namarekanan ORDER BY rkn.id"));
    return query;
}

} // namespace CompanyCardQuery
