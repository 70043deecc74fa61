/*
 * Binds the rows of one prepared run to its report and prints or previews them, with the whole
 * sequence inside one protected step.
 */
#include "modules/pendapatan/frmCRLampiranBeritaAcaraKasBank.h"

#include "text/Protected.h"

namespace {

// The window of the minutes uses the same key text, so both share whatever is set under it.
const QString LampiranBeritaAcaraKasBankPrinterKey = QStringLiteral("LaporanPasienPulang");

} // namespace

frmCRLampiranBeritaAcaraKasBank::frmCRLampiranBeritaAcaraKasBank() : ReportWindow(LampiranBeritaAcaraKasBankPrinterKey) {}

void frmCRLampiranBeritaAcaraKasBank::Cetak(const QString &idTemp, const QString &view)
{
    protectedStep(QStringLiteral("cr_LampiranBeritaAcaraKasBank, run %1").arg(idTemp), [&] {
        ReportDesigner &report = newReport(QStringLiteral("cr_LampiranBeritaAcaraKasBank"));
        bindCommand(report, QStringLiteral("SELECT * FROM temp_lampiranba_kasbank_t WHERE idtemplampiran = ?"),
                    {idTemp});
        printOrPreview(view, LampiranBeritaAcaraKasBankPrinterKey);
    });
}
