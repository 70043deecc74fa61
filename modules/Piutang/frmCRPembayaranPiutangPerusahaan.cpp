#include "modules/Piutang/frmCRPembayaranPiutangPerusahaan.h"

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

// The company payments, each receipt once: on the first active posting (by posting date,
// then number) that holds a share of its bill, however many shares or postings hold it.
QueryBuilder paymentsOnce(const QString &columns)
{
    QueryBuilder receipts(QStringLiteral("SELECT DISTINCT ON (sbm.norec) sbm.norec AS receipt, sbm.totaldibayar, ") +
                          columns +
                          QStringLiteral(" FROM postinghutangpiutang_t php"
                                         " INNER JOIN strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk"
                                         " INNER JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = spp.nostrukfk"
                                         " LEFT JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk"
                                         " LEFT JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk"
                                         " LEFT JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk"
                                         " INNER JOIN strukposting_t sp ON sp.noposting = php.noposting"));
    receipts.where(QStringLiteral("sp.statusenabled::int = 1 AND sbm.objectkelompoktransaksifk = 76"));
    return receipts;
}

const QString FirstPosting = QStringLiteral("ORDER BY sbm.norec, sp.tglposting, php.noposting, php.statusenabled");

// The list of the payments that receipts keeps, the posting filter on the posting each is listed on.
QueryBuilder paymentList(QueryBuilder &receipts, const QString &noPosting)
{
    receipts.tail(FirstPosting);
    QueryBuilder list(QStringLiteral("SELECT tglsbm, noposting, idrekanan, namarekanan, statusenabled,"
                                     " keteranganlainnya, SUM(totaldibayar)::text AS totaldibayar FROM (") +
                          receipts.text() + QStringLiteral(") receipts"),
                      receipts.values());
    list.filter(QStringLiteral("noposting = ?"), noPosting)
        .tail(QStringLiteral("GROUP BY tglsbm, noposting, idrekanan, namarekanan, statusenabled, keteranganlainnya"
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
    QueryBuilder receipts = paymentsOnce(ListColumns);
    const QueryBuilder query = paymentList(receipts, noPosting);
    printList(query.text(), query.values(), namaPrinted, QString(), view);
}

void frmCRPembayaranPiutangPerusahaan::cetakTgl(const QString &tglAwal, const QString &tglAkhir,
                                                const QString &idPerusahaan, const QString &noCollecting,
                                                const QString &namaPrinted, const QString &view)
{
    QueryBuilder receipts = paymentsOnce(ListColumns);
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
        Koneksi::OpenRecordset1(sql, values);
        const DecimalAmount paid = totalOf(Koneksi::rsKoneksi1, QStringLiteral("totaldibayar"));
        bindCommand(report, sql, values);
        setTexts(report, {
            {QStringLiteral("txtPrintedBy"), namaPrinted},
            {QStringLiteral("txtPeriode"), period},
            {QStringLiteral("txtTerbilang"), WordsOfWhole(paid.wholeHalfToEven())},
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
