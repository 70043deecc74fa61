/*
 * Prints the bills of a period line by line and closes with a takings summary computed apart from
 * them. CetakLaporanPenerimaan first has summaryOf read one row per bill and add up cash, other
 * methods, guarantors and the two fees; it then binds the line query, fills the texts and fields,
 * and puts the summary on the same report. The two queries share the dates and the doctor and room
 * filters, but differ in their joins, so a change to one does not carry over to the other.
 */
#include "modules/pendapatan/frmCRLaporanPenerimaan.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "data/RevenueColumns.h"
#include "modules/pendapatan/BillFees.h"
#include "modules/pendapatan/BillVisitLines.h"
#include "modules/pendapatan/ReceiptJoins.h"
#include "modules/pendapatan/TakingsSummary.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The window's constructor and printOrPreview both take this key, so the two must go on naming the
// same printer setting.
const QString PenerimaanPrinterKey = QStringLiteral("LaporanPenerimaan");

// One row per bill, so a bill of a registration of several visits counts once. The counter's
// money is what its receipts of the period took of the bill; the guarantors' part and the fees
// are the bill's, counted in the period of its date.
const QString Bills = QStringLiteral(
    "SELECT pd.tglregistrasi,"
    " (CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN %4 ELSE 0 END)::text AS P_CH,"
    " (CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN %5 ELSE 0 END)::text AS P_KK,"
    " (CASE WHEN pd.objectkelompokpasienlastfk > 1 AND ofperiod.dated"
    " THEN COALESCE(sp.totalprekanan, 0) + COALESCE(sp.totalharusdibayar, 0) ELSE 0 END)::text AS P_JM,"
    " (CASE WHEN ofperiod.dated THEN (%2) END)::text AS M_jasa, (CASE WHEN ofperiod.dated THEN (%3) END)::text AS Pr_Jasa"
    " FROM strukpelayanan_t sp"
    "%1"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk");

// A bill counts when a visit of its registration passes the doctor and room filters.
const QString VisitOfBill = QStringLiteral(
    "SELECT 1 FROM antrianpasiendiperiksa_t apd"
    " INNER JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk");

// Every cashier's bills of the period: the cashier value does not narrow the summary; the
// doctor and room values narrow the fees to those of the visits they name.
TakingsSummary summaryOf(const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
                         const QString &idDokter)
{
    QueryBuilder visit(VisitOfBill);
    // This query runs inside EXISTS, tied to the outer bill by sp.noregistrasifk. A plain join to
    // the visits would repeat the bill: one of 100 with three matching visits would add 300
    // instead of 100.
    visit.where(QStringLiteral("apd.noregistrasifk = sp.noregistrasifk"))
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan);
    const QString billed = QStringLiteral("sp.totalharusdibayar");
    const QString period = QStringLiteral("period");
    const QueryBuilder medical = BillFees::feeOfVisitsPassing(35, idDokter, idRuangan);
    const QueryBuilder paramedic = BillFees::feeOfVisitsPassing(25, idDokter, idRuangan);
    const QString start = QueryBuilder::moment(tglAwal);
    const QString end = QueryBuilder::moment(tglAkhir);
    // The values follow the order of the marks in the finished text, not the placeholder numbers:
    // the fee subqueries stand in the select list, ahead of the joins, so their values come first
    // and the four moments of the joins after them. Moving a fragment within Bills means moving
    // its values too.
    QueryBuilder bills(Bills.arg(ReceiptJoins::billShareOfPeriod() + ReceiptJoins::datedInPeriod(QStringLiteral("sp.tglstruk")),
                                 medical.text(), paramedic.text(), ReceiptJoins::periodCash(billed, period),
                                 ReceiptJoins::periodOther(billed, period)),
                       medical.values() + paramedic.values() + QVariantList{start, end, start, end});
    bills.where(ReceiptJoins::generalBillOfPeriod())
        .where(CountedReceipts::standing(QStringLiteral("sp")))
        .where(QStringLiteral("EXISTS (%1)").arg(visit.text()), visit.values())
        .tail(QStringLiteral("ORDER BY sp.norec"));
    TakingsSummary summary;
    // Each bill feeds either the counter or the guarantors. In patient group 1 the P_JM column is
    // 0; in group 2, a bill dated in the period with totalprekanan 300 and totalharusdibayar 50
    // gives P_JM 350, and P_CH and P_KK 0.
    Recordset rows = Koneksi::rowsOf(bills.text(), bills.values());
    for (; !rows.eof(); rows.moveNext()) {
        const QDateTime registered = rows.field(QStringLiteral("tglregistrasi")).toDateTime();
        summary.cash += rows.amount(QStringLiteral("P_CH"));
        summary.otherMethods += rows.amount(QStringLiteral("P_KK"));
        summary.guarantors += rows.amount(QStringLiteral("P_JM"));
        // The fee tallies get the registration moment beside the amount, although the period is
        // tested on the bill's date.
        summary.medicalFee.add(rows.amount(QStringLiteral("M_jasa")), registered);
        summary.paramedicFee.add(rows.amount(QStringLiteral("Pr_Jasa")), registered);
    }
    return summary;
}

} // namespace

frmCRLaporanPenerimaan::frmCRLaporanPenerimaan() : ReportWindow(PenerimaanPrinterKey) {}

void frmCRLaporanPenerimaan::CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal,
                                                    const QString &tglAkhir, const QString &idRuangan,
                                                    const QString &idDokter, const QString &NamaKasir,
                                                    const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanPenerimaan"));
    // The cashier is left out of this call but filters the lines below, so a report for one
    // cashier lists that cashier's bills above a summary of every cashier's takings.
    const TakingsSummary summary = summaryOf(tglAwal, tglAkhir, idRuangan, idDokter);

    // The select text has a mark of its own, filled with the period's end. It comes before the
    // where clauses, so its value has to be given here, ahead of those the filters add.
    QueryBuilder lines(BillVisitLines::select(RevenueColumns::amounts()), {QueryBuilder::moment(tglAkhir)});
    lines.periodAsSent(QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
        .where(CountedReceipts::standing(QStringLiteral("sp")))
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("pg2.id = ?"), idKasir)
        .tail(BillVisitLines::byCashier());
    bindCommand(report, lines.text(), lines.values());

    setTexts(report, {{QStringLiteral("txtNamaKasir"), NamaKasir},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    bindFields(report, BillVisitLines::fields());
    summary.showOn(report, QStringLiteral("Ringkasan"));

    printOrPreview(view, PenerimaanPrinterKey);
}
