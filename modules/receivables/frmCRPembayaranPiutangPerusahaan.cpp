/*
 * Prints the payments received on receivable postings, either as a list per receipt date, posting
 * and company or as a recap per day. Both kinds wrap the same inner query of distinct receipts in
 * an outer query that sums them. That outer query is built in pieces: the opening leaves a
 * parenthesis open, conditions are added inside it, and the tail closes it and groups the rows.
 * The reports run the finished SQL themselves, and failures end in a message box instead of
 * reaching the caller.
 */
#include "modules/receivables/frmCRPembayaranPiutangPerusahaan.h"

#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "modules/receivables/ReceivableAmounts.h"
#include "printing/compose/ReportTexts.h"
#include "printing/shell/FailureBox.h"
#include "text/DateText.h"
#include "text/DateWords.h"

namespace {

const QString PaymentListDefinition = QStringLiteral("crPembayaranPiutangPerusahaan");
const QString PaymentRecapDefinition = QStringLiteral("crRekapPembayaranPiutangPerusahaan");

// The list and the recap share this key, so whatever printOrPreview ties to it holds for both.
const QString PembayaranPiutangPerusahaanPrintKey = QStringLiteral("LaporanPembayaranPiutangPerusahaan");

// The receipts are taken once each, however many shares of their bill the posting holds.
QString receiptsOf(const QString &columns)
{
    // The joins yield a receipt once per matching share, and DISTINCT folds those copies: a
    // receipt of 500000 on a bill with two shares in a posting comes out twice and is kept once.
    // The receipt's norec must stay in the columns, or two separate receipts of the same amount
    // and day would fold into one as well. The added columns count too: with php.noposting among
    // them, a receipt appears once for each posting. The LEFT JOINs keep receipts whose bill leads
    // to no company.
    return QStringLiteral("SELECT DISTINCT sbm.norec AS receipt, sbm.totaldibayar, ") + columns +
           QStringLiteral(" FROM postinghutangpiutang_t php"
                          " INNER JOIN strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk"
                          " INNER JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = spp.nostrukfk"
                          " LEFT JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk"
                          " LEFT JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk"
                          " LEFT JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk"
                          " INNER JOIN strukposting_t sp ON sp.noposting = php.noposting");
}

// Returns an unfinished query: the parenthesis before the inner SELECT is still open, so a caller
// adds its filters first and ListTail last. The sum is cast to text because totalOf parses decimal
// texts.
QueryBuilder paymentList()
{
    QueryBuilder query(QStringLiteral("SELECT tglsbm, noposting, idrekanan, namarekanan, statusenabled,"
                                      " keteranganlainnya, SUM(totaldibayar)::text AS totaldibayar FROM (") +
                       receiptsOf(QStringLiteral("sbm.tglsbm, php.noposting, rkn.id AS idrekanan, rkn.namarekanan,"
                                                 " php.statusenabled, sbm.keteranganlainnya")));
    // Lands inside the inner query, where the aliases sp and sbm are still known; the outer query
    // sees the receipts' columns only.
    query.where(QStringLiteral("sp.statusenabled::int = 1 AND sbm.objectkelompoktransaksifk = 76"));
    return query;
}

// Closes the inner query and must group by every outer column that is not summed. Receipts that
// agree in all of these become one line with their amounts added.
const QString ListTail = QStringLiteral(
    ") receipts GROUP BY tglsbm, noposting, idrekanan, namarekanan, statusenabled, keteranganlainnya"
    " ORDER BY tglsbm, noposting, keteranganlainnya");


} // namespace

frmCRPembayaranPiutangPerusahaan::frmCRPembayaranPiutangPerusahaan()
    : ReceivableWindow(QStringLiteral("LaporanPenerimaan"))
{
}

void frmCRPembayaranPiutangPerusahaan::Cetak(const QString &noPosting, const QString &namaPrinted, const QString &view)
{
    QueryBuilder query = paymentList();
    // One posting is asked for by number, without dates, which is why the period text handed on is
    // empty.
    query.filter(QStringLiteral("php.noposting = ?"), noPosting).tail(ListTail);
    printList(query.text(), query.values(), namaPrinted, QString(), view);
}

void frmCRPembayaranPiutangPerusahaan::cetakTgl(const QString &tglAwal, const QString &tglAkhir,
                                                const QString &idPerusahaan, const QString &noCollecting,
                                                const QString &namaPrinted, const QString &view)
{
    QueryBuilder query = paymentList();
    // All three conditions have to come before the tail, since they name tables of the inner
    // query.
    query.periodAsSent(QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir)
        .filter(QStringLiteral("rkn.id = ?"), idPerusahaan)
        .filter(QStringLiteral("php.noposting = ?"), noCollecting)
        .tail(ListTail);
    printList(query.text(), query.values(), namaPrinted, ReportTexts::PeriodAsSent(tglAwal, tglAkhir), view);
}

void frmCRPembayaranPiutangPerusahaan::printList(const QString &sql, const QVariantList &values,
                                                 const QString &namaPrinted, const QString &period,
                                                 const QString &view)
{
    leaveSlot();
    try {
        ReportDesigner &report = newReport(PaymentListDefinition);
        // The same SQL and values run here for the total and again for the report, so the words
        // match the printed lines. The recordset belongs to Koneksi and is shared, so it is summed
        // right after it is opened.
        Koneksi::OpenRecordset1(sql, values);
        const DecimalAmount paid = totalOf(Koneksi::rsKoneksi1, QStringLiteral("totaldibayar"));
        bindCommand(report, sql, values);
        // The total is made whole before it is spelled out, because the words carry whole amounts
        // only.
        setTexts(report, {
            {QStringLiteral("txtPrintedBy"), namaPrinted},
            {QStringLiteral("txtPeriode"), period},
            {QStringLiteral("txtTerbilang"), WordsOfWhole(paid.wholeHalfToEven())},
        });
        printOrPreview(view, PembayaranPiutangPerusahaanPrintKey);
    } catch (const std::exception &failure) {
        // A window that has not been shown yet is unloaded, while one already on screen stays
        // open. This happens before the message box appears.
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
        // Only the first day is parsed, for the heading: a recap from 1 to 31 January takes its
        // month and year from 1 January.
        const QDate start = DateOfText(tglAwal);
        // Days in date order: their "dd-MM-yyyy" text would sort the first days of two months together.
        QueryBuilder query(QStringLiteral("SELECT tglbayar, adm, SUM(totaldibayar)::text AS totaldibayar FROM (") +
                           receiptsOf(QStringLiteral("sbm.tglsbm::date AS hari,"
                                                     " to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tglbayar, 0 AS adm")));
        // The cast to a date puts receipts of 08:00 and 15:00 on one line per day. The outer query
        // groups by hari so that it can sort by it, though only tglbayar is selected for the
        // report.
        query.periodAsSent(QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir)
            .where(QStringLiteral("sp.statusenabled::int = 1 AND sbm.objectkelompoktransaksifk = 76"))
            .filter(QStringLiteral("rkn.id = ?"), idPerusahaan)
            .tail(QStringLiteral(") receipts GROUP BY hari, tglbayar, adm ORDER BY hari"));
        // No recordset is opened here as in printList, because the recap carries no total in
        // words.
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
