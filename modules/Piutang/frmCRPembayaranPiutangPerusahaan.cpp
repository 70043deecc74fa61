#include "modules/Piutang/frmCRPembayaranPiutangPerusahaan.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/compose/ReportTexts.h"
#include "printing/shell/FailureBox.h"
#include "text/DateText.h"
#include "text/DateWords.h"

namespace {

const QString PaymentListDefinition = QStringLiteral("crPembayaranPiutangPerusahaan");
const QString PaymentRecapDefinition = QStringLiteral("crRekapPembayaranPiutangPerusahaan");

const QString PembayaranPiutangPerusahaanPrintKey = QStringLiteral("LaporanPembayaranPiutangPerusahaan");

const QString PaymentJoins = QStringLiteral(
    " FROM postinghutangpiutang_t php"
    " INNER JOIN strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk"
    " INNER JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = spp.nostrukfk"
    " LEFT JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk"
    " LEFT JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk"
    " INNER JOIN strukposting_t sp ON sp.noposting = php.noposting");

QString activePostingsPayments()
{
    return QStringLiteral("sp.statusenabled::int = 1 AND ") + CountedReceipts::companyPayment();
}

// The company payments, each receipt once: on the first active posting (by posting date,
// then number) that holds a share of its bill, however many shares or postings hold it.
QueryBuilder paymentsOnce(const QString &columns)
{
    QueryBuilder receipts(QStringLiteral("SELECT DISTINCT ON (sbm.norec) sbm.norec AS receipt, sbm.totaldibayar, ") +
                          columns + PaymentJoins);
    receipts.where(activePostingsPayments());
    return receipts;
}

const QString FirstPosting = QStringLiteral("ORDER BY sbm.norec, sp.tglposting, php.noposting, php.statusenabled");

// What each company payment paid of the shares of one posting. A receipt names its bill and
// not the guarantor share it pays, so the bill's company payments fill its shares one after
// another in key order, each share up to its billed amount and the last one taking what is
// left: a receipt pays the part of the shares that lies between what the bill's earlier
// payments (by date, then key) had paid and what it has paid with this one. No amount is
// rounded, so a receipt's parts add up to it and a share paid in full lists its billed amount
// to the cent; a later receipt or a paid amount stored later never moves an earlier one. A
// share posted twice counts once.
QueryBuilder paymentsOfPosting(const QString &columns, const QString &noPosting)
{
    // Where the bill's payments up to an amount stand within the share: GREATEST and LEAST
    // pass over the NULL bound of the first and of the last share.
    const QString within = QStringLiteral("GREATEST(shares.low, LEAST(shares.high, %1))");
    const QString paidBefore = QStringLiteral("earlier.paid");
    const QString paidWith = QStringLiteral("(earlier.paid + COALESCE(sbm.totaldibayar, 0))");
    const QString receipt = QStringLiteral("r");
    const QString part = QStringLiteral("(%1 - %2)").arg(within.arg(paidWith), within.arg(paidBefore));
    QueryBuilder receipts(
        QStringLiteral("SELECT DISTINCT ON (sbm.norec, spp.norec) sbm.norec AS receipt, %1 AS totaldibayar, ").arg(part) +
        columns + PaymentJoins +
        QStringLiteral(" CROSS JOIN LATERAL (SELECT"
                       " CASE WHEN bool_or(s.norec < spp.norec)"
                       " THEN SUM(COALESCE(s.totalppenjamin, 0)) FILTER (WHERE s.norec < spp.norec) END AS low,"
                       " CASE WHEN bool_or(s.norec > spp.norec)"
                       " THEN SUM(COALESCE(s.totalppenjamin, 0)) FILTER (WHERE s.norec <= spp.norec) END AS high"
                       " FROM strukpelayananpenjamin_t s"
                       " WHERE s.nostrukfk = spp.nostrukfk) shares"
                       " CROSS JOIN LATERAL (SELECT COALESCE(SUM(r.totaldibayar), 0) AS paid"
                       " FROM strukbuktipenerimaan_t r"
                       " WHERE r.nostrukfk = sbm.nostrukfk AND %1"
                       " AND (COALESCE(r.tglsbm, 'infinity'), r.norec) < (COALESCE(sbm.tglsbm, 'infinity'), sbm.norec)) earlier")
            .arg(CountedReceipts::companyPayment(receipt)));
    // A receipt that paid none of the posting's shares is not on its list.
    receipts.where(activePostingsPayments())
        .where(QStringLiteral("php.noposting = ?"), {noPosting})
        .where(QStringLiteral("(%1 <> 0 OR COALESCE(sbm.totaldibayar, 0) = 0)").arg(part));
    return receipts;
}

// The payments of every posting, or of the one asked for, listed by receipt.
QueryBuilder payments(const QString &columns, const QString &noPosting)
{
    return noPosting.isEmpty() ? paymentsOnce(columns) : paymentsOfPosting(columns, noPosting);
}

QString orderOf(const QString &noPosting)
{
    return noPosting.isEmpty() ? FirstPosting : QStringLiteral("ORDER BY sbm.norec, spp.norec, php.statusenabled");
}

// The list of the payments that receipts keeps.
QueryBuilder paymentList(QueryBuilder &receipts, const QString &noPosting)
{
    receipts.tail(orderOf(noPosting));
    QueryBuilder list(QStringLiteral("SELECT tglsbm, noposting, idrekanan, namarekanan, statusenabled,"
                                     " keteranganlainnya, SUM(totaldibayar)::text AS totaldibayar FROM (") +
                          receipts.text() + QStringLiteral(") receipts"),
                      receipts.values());
    list.tail(QStringLiteral("GROUP BY tglsbm, noposting, idrekanan, namarekanan, statusenabled, keteranganlainnya"
                             " ORDER BY tglsbm, noposting, keteranganlainnya"));
    return list;
}

const QString ListColumns = QStringLiteral(
    "sbm.tglsbm, php.noposting, rkn.id AS idrekanan, rkn.namarekanan, php.statusenabled, sbm.keteranganlainnya");

} // namespace

frmCRPembayaranPiutangPerusahaan::frmCRPembayaranPiutangPerusahaan()
    : ReceivableWindow(QStringLiteral("LaporanPenerimaan"))
{
}

void frmCRPembayaranPiutangPerusahaan::Cetak(const QString &noPosting, const QString &namaPrinted, const QString &view)
{
    QueryBuilder receipts = payments(ListColumns, noPosting);
    const QueryBuilder query = paymentList(receipts, noPosting);
    printList(query.text(), query.values(), namaPrinted, QString(), view);
}

void frmCRPembayaranPiutangPerusahaan::cetakTgl(const QString &tglAwal, const QString &tglAkhir,
                                                const QString &idPerusahaan, const QString &noCollecting,
                                                const QString &namaPrinted, const QString &view)
{
    QueryBuilder receipts = payments(ListColumns, noCollecting);
    receipts.periodAsSent(QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir)
        .filter(QStringLiteral("rkn.id = ?"), idPerusahaan);
    const QueryBuilder query = paymentList(receipts, noCollecting);
    printList(query.text(), query.values(), namaPrinted, ReportTexts::PeriodAsSent(tglAwal, tglAkhir), view);
}

void frmCRPembayaranPiutangPerusahaan::printList(const QString &sql, const QVariantList &values,
                                                 const QString &namaPrinted, const QString &period,
                                                 const QString &view)
{
    leaveSlot();
    try {
        ReportDesigner &report = newReport(PaymentListDefinition);
        const DecimalAmount paid = totalOf(Koneksi::rowsOf(sql, values), QStringLiteral("totaldibayar"));
        bindCommand(report, sql, values);
        setTexts(report, {
            {QStringLiteral("txtPrintedBy"), namaPrinted},
            {QStringLiteral("txtPeriode"), period},
            {QStringLiteral("txtTerbilang"), AmountWordsOf(paid.wholeHalfToEven())},
        });
        printOrPreview(view, PembayaranPiutangPerusahaanPrintKey);
    } catch (const std::exception &failure) {
        if (!isVisible())
            unload();
        FailureBox::show(PaymentListDefinition, failure);
    }
}

void frmCRPembayaranPiutangPerusahaan::cetakRekap(const QString &tglAwal, const QString &tglAkhir,
                                                  const QString &idPerusahaan, const QString &namaPrinted,
                                                  const QString &view)
{
    leaveSlot();
    try {
        const QDate start = DateOfText(tglAwal);
        // Days in date order: their "dd-MM-yyyy" text would sort the first days of two months together.
        QueryBuilder receipts = paymentsOnce(
            QStringLiteral("sbm.tglsbm::date AS hari, to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tglbayar, 0 AS adm"));
        receipts.periodAsSent(QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir)
            .filter(QStringLiteral("rkn.id = ?"), idPerusahaan)
            .tail(FirstPosting);
        const QueryBuilder query(QStringLiteral("SELECT tglbayar, adm, SUM(totaldibayar)::text AS totaldibayar FROM (") +
                                     receipts.text() +
                                     QStringLiteral(") receipts GROUP BY hari, tglbayar, adm ORDER BY hari"),
                                 receipts.values());
        ReportDesigner &report = newReport(PaymentRecapDefinition);
        bindCommand(report, query.text(), query.values());
        setTexts(report, {
            {QStringLiteral("txtPrintedBy"), namaPrinted},
            {QStringLiteral("txtPeriode"),
             QStringLiteral("Periode ") + MonthName(start) + u' ' + start.toString(QStringLiteral("yyyy"))},
        });
        printOrPreview(view, PembayaranPiutangPerusahaanPrintKey);
    } catch (const std::exception &failure) {
        if (!isVisible())
            unload();
        FailureBox::show(PaymentRecapDefinition, failure);
    }
}
