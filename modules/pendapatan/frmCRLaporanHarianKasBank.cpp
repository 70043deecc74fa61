/*
 * Binds the lines of one prepared cash-book run to its report, sets the header texts and prints or
 * previews it.
 */
#include "modules/pendapatan/frmCRLaporanHarianKasBank.h"

#include "printing/compose/ReportTexts.h"

namespace {

// The revenue report in frmCRLaporanPendapatan uses the same key text.
const QString HarianKasBankPrinterKey = QStringLiteral("LaporanPenerimaan");

} // namespace

frmCRLaporanHarianKasBank::frmCRLaporanHarianKasBank() : ReportWindow(HarianKasBankPrinterKey) {}

void frmCRLaporanHarianKasBank::Cetak(const QString &idBKU, const QString &tglAwal, const QString &tglAkhir,
                                      const QString &view, const QString &user, const QString &Judul)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanHarianKasBank"));
    // The run's id alone picks the lines; the two dates only feed the period text below.
    bindCommand(report, QStringLiteral("SELECT * FROM tempbukukasumum_t WHERE idbukukasumum = ?"), {idBKU});
    setTexts(report, {{QStringLiteral("txtPrintedBy"), user},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    setTexts(report, {{QStringLiteral("txtJudul"), Judul}});
    printOrPreview(view, HarianKasBankPrinterKey);
}
