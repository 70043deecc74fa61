#include "modules/pendapatan/frmRekapPenerimaan.h"

#include "data/QueryBuilder.h"
#include "modules/pendapatan/BillFees.h"
#include "modules/pendapatan/ReceiptJoins.h"
#include "printing/compose/ReportTexts.h"
#include "printing/shell/FailureBox.h"

namespace {

const QString ReceiptRecapDefinition = QStringLiteral("crRekapPenerimaan");

const QString RekapPenerimaanPrinterKey = QStringLiteral("RekapPenerimaan");

// A line counts its bill once, whatever the number of payment-method rows of its receipt
// or of the registration's visits of the same room and doctor: the counts are 0 or 1 and
// the amounts are the bill's, a receipt paid two ways counting in both with its parts. The bill's key (norec) lets the totals take each bill once
// when it stands on the lines of two rooms or doctors.
const QString RekapPenerimaanLines = QStringLiteral(
    "SELECT pg2.id, pg2.namalengkap AS kasir, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk,"
    " pg.namalengkap, sp.norec, pd.noregistrasi,"
    " (apd.objectpegawaifk IS NOT DISTINCT FROM pd.objectpegawaifk) AS visitofregistrationdoctor,"
    " MAX(CASE WHEN %4 AND pd.objectkelompokpasienlastfk = 1 THEN 1 ELSE 0 END) AS CH,"
    " MAX(CASE WHEN %5 AND pd.objectkelompokpasienlastfk = 1 THEN 1 ELSE 0 END) AS KK,"
    " MAX(CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN 1 ELSE 0 END) AS JM,"
    " MAX(CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN COALESCE(%6, 0) ELSE 0 END)::text AS P_CH,"
    " MAX(CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN COALESCE(%7, 0) ELSE 0 END)::text AS P_KK,"
    " MAX(CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN COALESCE(sp.totalprekanan, 0) ELSE 0 END)::text AS P_JM,"
    " COALESCE((%2), 0)::text AS M_jasa, 0 AS M_Pph, 0 AS M_Diterima,"
    " COALESCE((%3), 0)::text AS Pr_Jasa, 0 AS Pr_Pph, 0 AS Pr_Diterima"
    " FROM strukpelayanan_t sp"
    " LEFT JOIN strukbuktipenerimaan_t sbm ON sp.nosbmlastfk = sbm.norec"
    "%1"
    " LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk"
    " LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = sp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " INNER JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk");

// A bill stands on one line: that of the visit of the registration's own doctor, or, where
// no visit the filters keep is his, of the first of them; so each doctor's group holds the
// bills it prints and the groups add up to the total.
const QString LinesTail = QStringLiteral(
    "GROUP BY pg2.id, pg2.namalengkap, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap,"
    " sp.norec, pd.noregistrasi, pd.objectpegawaifk");

const QString OneLinePerBill = QStringLiteral(
    "SELECT * FROM (SELECT visitlines.*, ROW_NUMBER() OVER (PARTITION BY visitlines.norec"
    " ORDER BY visitlines.visitofregistrationdoctor DESC, visitlines.namalengkap, visitlines.objectpegawaifk,"
    " visitlines.namaruangan, visitlines.objectruanganfk) AS lineofbill FROM (%1) visitlines) bills"
    " WHERE bills.lineofbill = 1"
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
        QueryBuilder lines(RekapPenerimaanLines.arg(ReceiptJoins::paymentMethod(), BillFees::feeOfBill(35),
                                                    BillFees::feeOfBill(25), ReceiptJoins::paysCash(),
                                                    ReceiptJoins::paysOther(), ReceiptJoins::cashPart(billed),
                                                    ReceiptJoins::otherPart(billed)));
        lines.periodAsSent(QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
            .where(QStringLiteral("sp.statusenabled IS NULL"))
            .filter(QStringLiteral("pg2.id = ?"), idKasir)
            .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
            .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
            .tail(LinesTail);
        bindCommand(report, OneLinePerBill.arg(lines.text()), lines.values());

        setTexts(report, {{QStringLiteral("txtNamaKasir"), NamaKasir},
                          {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});

        printOrPreview(view, RekapPenerimaanPrinterKey);
    } catch (const std::exception &failure) {
        if (!isVisible())
            unload();
        FailureBox::show(ReceiptRecapDefinition, failure);
    }
}
