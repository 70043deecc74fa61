#include "modules/pendapatan/frmRekapPenerimaan.h"

#include "data/CountedReceipts.h"
#include "data/QueryBuilder.h"
#include "modules/pendapatan/BillFees.h"
#include "modules/pendapatan/ReceiptJoins.h"
#include "printing/compose/ReportTexts.h"
#include "printing/shell/FailureBox.h"

namespace {

const QString ReceiptRecapDefinition = QStringLiteral("crRekapPenerimaan");

const QString RekapPenerimaanPrinterKey = QStringLiteral("RekapPenerimaan");

// A line stands for a bill and a room and doctor of its registration's visits. Its counts
// (0 or 1) and amounts are the bill's, whatever the number of payment-method rows of its
// receipts or of the registration's visits of the same room and doctor, a bill paid two
// ways counting in both with its parts; its fees are those earned on those visits' lines.
// The counter's money is what the bill's receipts of the period took of it; the guarantors'
// part and the fees are the bill's, counted in the period of its date.
const QString RekapPenerimaanLines = QStringLiteral(
    "SELECT pg2.id, pg2.namalengkap AS kasir, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk,"
    " pg.namalengkap, sp.norec, pd.noregistrasi,"
    " (apd.objectpegawaifk IS NOT DISTINCT FROM pd.objectpegawaifk) AS visitofregistrationdoctor,"
    " MAX(CASE WHEN %4 <> 0 AND pd.objectkelompokpasienlastfk = 1 THEN 1 ELSE 0 END) AS CH,"
    " MAX(CASE WHEN %5 <> 0 AND pd.objectkelompokpasienlastfk = 1 THEN 1 ELSE 0 END) AS KK,"
    " MAX(CASE WHEN pd.objectkelompokpasienlastfk > 1 AND ofperiod.dated THEN 1 ELSE 0 END) AS JM,"
    " MAX(CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN %4 ELSE 0 END) AS P_CH,"
    " MAX(CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN %5 ELSE 0 END) AS P_KK,"
    " MAX(CASE WHEN pd.objectkelompokpasienlastfk > 1 AND ofperiod.dated THEN COALESCE(sp.totalprekanan, 0) ELSE 0 END)"
    " AS P_JM,"
    " CASE WHEN ofperiod.dated THEN COALESCE((%2), 0) ELSE 0 END AS visitmedical,"
    " CASE WHEN ofperiod.dated THEN COALESCE((%6), 0) ELSE 0 END AS billmedical,"
    " CASE WHEN ofperiod.dated THEN COALESCE((%3), 0) ELSE 0 END AS visitparamedic,"
    " CASE WHEN ofperiod.dated THEN COALESCE((%7), 0) ELSE 0 END AS billparamedic"
    " FROM strukpelayanan_t sp"
    "%1"
    " LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk"
    " LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = sp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " INNER JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk");

const QString LinesTail = QStringLiteral(
    "GROUP BY pg2.id, pg2.namalengkap, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap,"
    " sp.norec, pd.noregistrasi, pd.objectpegawaifk, ofperiod.dated");

// The bill's counts and amounts stand on one of its lines: that of the visit of the
// registration's own doctor, or, where no visit the filters keep is his, of the first of
// them; that line also takes the fees that no visit earned. Its other lines carry their own
// fees alone, and a line with neither is left out. So the total takes each bill once and
// each doctor's group holds the fees its doctor earned, the groups adding up to the total.
const QString LinesOfBills = QStringLiteral(
    "SELECT id, kasir, objectruanganfk, namaruangan, objectpegawaifk, namalengkap, norec, noregistrasi,"
    " CASE WHEN lineofbill = 1 THEN CH ELSE 0 END AS CH, CASE WHEN lineofbill = 1 THEN KK ELSE 0 END AS KK,"
    " CASE WHEN lineofbill = 1 THEN JM ELSE 0 END AS JM,"
    " (CASE WHEN lineofbill = 1 THEN P_CH ELSE 0 END)::text AS P_CH,"
    " (CASE WHEN lineofbill = 1 THEN P_KK ELSE 0 END)::text AS P_KK,"
    " (CASE WHEN lineofbill = 1 THEN P_JM ELSE 0 END)::text AS P_JM,"
    " (visitmedical + CASE WHEN lineofbill = 1 THEN billmedical ELSE 0 END)::text AS M_jasa,"
    " 0 AS M_Pph, 0 AS M_Diterima,"
    " (visitparamedic + CASE WHEN lineofbill = 1 THEN billparamedic ELSE 0 END)::text AS Pr_Jasa,"
    " 0 AS Pr_Pph, 0 AS Pr_Diterima"
    " FROM (SELECT visitlines.*, ROW_NUMBER() OVER (PARTITION BY visitlines.norec"
    " ORDER BY visitlines.visitofregistrationdoctor DESC, visitlines.namalengkap, visitlines.objectpegawaifk,"
    " visitlines.namaruangan, visitlines.objectruanganfk) AS lineofbill FROM (%1) visitlines) bills"
    " WHERE bills.lineofbill = 1 OR bills.visitmedical <> 0 OR bills.visitparamedic <> 0"
    " ORDER BY bills.namalengkap, bills.objectpegawaifk, bills.kasir, bills.noregistrasi, bills.norec");

} // namespace

frmRekapPenerimaan::frmRekapPenerimaan() : ReportWindow(RekapPenerimaanPrinterKey) {}

void frmRekapPenerimaan::CetakRekapPenerimaan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                              const QString &idRuangan, const QString &idDokter,
                                              const QString &NamaKasir, const QString &view)
{
    leaveSlot();
    try {
        ReportDesigner &report = newReport(ReceiptRecapDefinition);
        const QString billed = QStringLiteral("sp.totalharusdibayar");
        const QString period = QStringLiteral("period");
        const QString start = QueryBuilder::moment(tglAwal);
        const QString end = QueryBuilder::moment(tglAkhir);
        QueryBuilder lines(RekapPenerimaanLines.arg(ReceiptJoins::counterReceiptAtPeriodEnd() + ReceiptJoins::paymentMethod() +
                                                        ReceiptJoins::billShareOfPeriod() +
                                                        ReceiptJoins::datedInPeriod(QStringLiteral("sp.tglstruk")),
                                                    BillFees::feeOfVisit(35), BillFees::feeOfVisit(25),
                                                    ReceiptJoins::periodCash(billed, period),
                                                    ReceiptJoins::periodOther(billed, period), BillFees::feeOfNoVisit(35),
                                                    BillFees::feeOfNoVisit(25)),
                           {end, start, end, start, end});
        lines.where(ReceiptJoins::generalBillOfPeriod())
            .where(CountedReceipts::standing(QStringLiteral("sp")))
            .filter(QStringLiteral("pg2.id = ?"), idKasir)
            .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
            .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
            .tail(LinesTail);
        bindCommand(report, LinesOfBills.arg(lines.text()), lines.values());

        setTexts(report, {{QStringLiteral("txtNamaKasir"), NamaKasir},
                          {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});

        printOrPreview(view, RekapPenerimaanPrinterKey);
    } catch (const std::exception &failure) {
        if (!isVisible())
            unload();
        FailureBox::show(ReceiptRecapDefinition, failure);
    }
}
