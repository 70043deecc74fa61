#include "modules/pendapatan/frmCRLaporanPenerimaanRemun.h"

#include "data/QueryBuilder.h"
#include "data/RevenueColumns.h"
#include "modules/pendapatan/BillVisitLines.h"
#include "modules/pendapatan/RegistrationHours.h"
#include "printing/shell/ReportTexts.h"

namespace {

const QString PrinterKey = QStringLiteral("LaporanPenerimaan");

} // namespace

frmCRLaporanPenerimaanRemun::frmCRLaporanPenerimaanRemun() : ReportWindow(PrinterKey) {}

void frmCRLaporanPenerimaanRemun::CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal,
                                                         const QString &tglAkhir, const QString &idRuangan,
                                                         const QString &idDokter, const QString &NamaKasir,
                                                         const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanPenerimaanRemun"));

    // Cancelled bills are not left out here: the list covers every bill of the period.
    QueryBuilder lines(BillVisitLines::select(
        RevenueColumns::componentAmounts(),
        QStringLiteral(" INNER JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec")));
    lines.periodAsSent(QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
        .filter(QStringLiteral("pg2.id = ?"), idKasir)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .where(RegistrationHours::inHours(QStringLiteral("pd.tglregistrasi")))
        .where(QStringLiteral("ppd.komponenhargafk = 35"))
        .tail(BillVisitLines::byCashier());
    bindCommand(report, lines.text(), lines.values());

    setTexts(report, {{QStringLiteral("txtNamaKasir"), NamaKasir},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    bindFields(report, BillVisitLines::fields());

    printOrPreview(view, PrinterKey);
}
