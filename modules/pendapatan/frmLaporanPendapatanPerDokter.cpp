/*
 * Prints the service rows of a period's registrations by doctor, followed by a summary that comes
 * from queries of its own. The summary takes three reads: one sums the rows per bill and then over
 * the bills for cash, other methods and guarantors, and two fetch the price components for the
 * medical and paramedic fees. The entry method computes it before binding the list and puts it on
 * the report before printing. List and summary share the net of standing bills but not the patient
 * group filters.
 */
#include "modules/pendapatan/frmLaporanPendapatanPerDokter.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "data/RevenueColumns.h"
#include "modules/pendapatan/FeeTallies.h"
#include "modules/pendapatan/ReceiptJoins.h"
#include "modules/pendapatan/ServiceRowLines.h"
#include "modules/pendapatan/TakingsSummary.h"
#include "printing/compose/ReportTexts.h"

namespace {

const QString PendapatanPerDokterPrinterKey = QStringLiteral("LaporanPenerimaan");

// The rows are summed per bill first, and the bill's receipts of the period take their part
// of that sum, split as they split what they took. The guarantors' part is that of the rows of
// the period's registrations.
const QString Takings = QStringLiteral("SELECT SUM(%1)::text AS cash, SUM(%2)::text AS kk, SUM(x.jm)::text AS jm"
                                       " FROM (%3) x");

// The guarantors' sum takes a row only when its registration is dated in the period, its patient
// group is above 1 and it has a bill. The net sum has no such test, because the receipts' share is
// worked out from the whole bill.
const QString TakingsPerBill = QStringLiteral(
    "SELECT sp.norec, %3, SUM(%1) AS net,"
    " SUM(CASE WHEN ofperiod.dated AND pd.objectkelompokpasienlastfk > 1 AND sp.norec IS NOT NULL THEN %1 ELSE 0 END) AS jm"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    "%2");

// A service row can have several component rows, which is why the fees are read apart from the
// takings: joined there, they would repeat the service's price in the sums.
const QString ComponentRows = QStringLiteral(
    "SELECT pd.tglregistrasi, ((ppd.hargajual - COALESCE(ppd.hargadiscount, 0)) * ppd.jumlah)::text AS total"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " INNER JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec");

// The summary's queries keep the doctor and room filters only: every patient group counts.
QueryBuilder &visitFilters(QueryBuilder &query, const QString &idRuangan, const QString &idDokter)
{
    // Changes the query it is given and returns that same object, so callers can go on chaining or
    // ignore the result.
    return query.filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan);
}

QueryBuilder componentQuery(int component, const QString &tglAwal, const QString &tglAkhir,
                            const QString &idRuangan, const QString &idDokter)
{
    QueryBuilder rows(ComponentRows);
    // Fees go by the registration date alone; a receipt paid in the period does not bring in the
    // fees of an earlier registration.
    rows.periodAsSent(QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir)
        .where(QStringLiteral("ppd.komponenhargafk = %1").arg(component))
        .where(CountedReceipts::serviceOfStandingBill());
    visitFilters(rows, idRuangan, idDokter).tail(QStringLiteral("ORDER BY ppd.norec"));
    return rows;
}

TakingsSummary pendapatanPerDokterSummaryOf(const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
                         const QString &idDokter)
{
    // The discount is per unit and a missing one counts as 0: a price of 100 with a discount of 10
    // and a quantity of 3 gives 270.
    const QString net = QStringLiteral("(pp.hargajual - COALESCE(pp.hargadiscount, 0)) * pp.jumlah");
    const QString start = QueryBuilder::moment(tglAwal);
    const QString end = QueryBuilder::moment(tglAkhir);
    // The six moments follow the joins in the text: two period ends for the bill of the row, then
    // a start and end for the receipts' share and another pair for the dated test. Reordering the
    // joins means reordering these.
    QueryBuilder perBill(TakingsPerBill.arg(net,
                                            ServiceRowLines::billOfRow() + ReceiptJoins::billShareOfPeriod() +
                                                ReceiptJoins::datedInPeriod(QStringLiteral("pd.tglregistrasi")),
                                            ReceiptJoins::periodColumns()),
                         {end, end, start, end, start, end});
    // A registration of 30 January whose bill is paid on 2 February enters the February summary
    // through the second half of this test. It can then add to the counter's money, while its
    // guarantors' part stays 0. The brackets keep the OR apart from the conditions that follow.
    perBill.where(QStringLiteral("(ofperiod.dated OR %1)").arg(ReceiptJoins::paidInPeriod()))
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .where(CountedReceipts::serviceOfStandingBill());
    // The period columns are selected beside the sums, so they have to be repeated in the grouping
    // or the database refuses the statement.
    visitFilters(perBill, idRuangan, idDokter)
        .tail(QStringLiteral("GROUP BY sp.norec, ") + ReceiptJoins::periodColumns());
    const QString billNet = QStringLiteral("x.net");
    // Must match the name Takings gives its subquery, as the period expressions address their
    // columns through it.
    const QString x = QStringLiteral("x");
    const QueryBuilder takings(
        Takings.arg(ReceiptJoins::periodCash(billNet, x), ReceiptJoins::periodOther(billNet, x), perBill.text()),
        perBill.values());
    // Sums without a GROUP BY return one row even when no bill matches, so the amounts are read
    // without testing for the end.
    const Recordset sums = Koneksi::rowsOf(takings.text(), takings.values());
    const QueryBuilder medical = componentQuery(35, tglAwal, tglAkhir, idRuangan, idDokter);
    Recordset medicalRows = Koneksi::rowsOf(medical.text(), medical.values());
    const QueryBuilder paramedic = componentQuery(25, tglAwal, tglAkhir, idRuangan, idDokter);
    Recordset paramedicRows = Koneksi::rowsOf(paramedic.text(), paramedic.values());

    TakingsSummary summary;
    summary.cash = sums.amount(QStringLiteral("cash"));
    summary.otherMethods = sums.amount(QStringLiteral("kk"));
    summary.guarantors = sums.amount(QStringLiteral("jm"));
    FeeTallies::addRows(summary.medicalFee, medicalRows);
    FeeTallies::addRows(summary.paramedicFee, paramedicRows);
    return summary;
}

} // namespace

frmLaporanPendapatanPerDokter::frmLaporanPendapatanPerDokter() : ReportWindow(PendapatanPerDokterPrinterKey) {}

void frmLaporanPendapatanPerDokter::CetakLaporanPendapatanPerDokter(
    const QString &, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
    const QString &idDokter, const QString &idKelompok, const QString &namaPrinted, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanPendapatanPerDokter"));
    // The patient group is not passed on: with one group chosen, the lines show that group while
    // the summary still covers the others.
    const TakingsSummary summary = pendapatanPerDokterSummaryOf(tglAwal, tglAkhir, idRuangan, idDokter);

    // A registration without a patient group is no group's and is left out.
    QueryBuilder lines(ServiceRowLines::select(RevenueColumns::rowAmounts()),
                       {QueryBuilder::moment(tglAkhir), QueryBuilder::moment(tglAkhir)});
    // Groups 4 and 2 are excluded before the chosen group is applied, so choosing either of them
    // gives an empty list. The summary has no such exclusion and its takings count them.
    lines.periodAsSent(QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir)
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .where(QStringLiteral("kps.id NOT IN (4, 2)"))
        .where(CountedReceipts::serviceOfStandingBill())
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("kps.id = ?"), idKelompok)
        .tail(ServiceRowLines::byDoctor(QStringLiteral("pp.norec")));
    bindCommand(report, lines.text(), lines.values());

    setTexts(report, {{QStringLiteral("txtNamaPrinted"), namaPrinted},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    summary.showOn(report, QStringLiteral("Ringkasan"));

    // Comes last, since the lines, texts and summary must be on the report before it is printed or
    // shown.
    printOrPreview(view, PendapatanPerDokterPrinterKey);
}
