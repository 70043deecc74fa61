#include "modules/pendapatan/frmCRLampiranBeritaAcaraKasBank.h"

#include "text/Protected.h"

namespace {

const QString LampiranBeritaAcaraKasBankPrinterKey = QStringLiteral("LaporanPasienPulang");

} // namespace

frmCRLampiranBeritaAcaraKasBank::frmCRLampiranBeritaAcaraKasBank() : ReportWindow(LampiranBeritaAcaraKasBankPrinterKey) {}

void frmCRLampiranBeritaAcaraKasBank::Cetak(const QString &idTemp, const QString &view)
{
    protectedStep(QStringLiteral("cr_LampiranBeritaAcaraKasBank, run %1").arg(idTemp), [&] {
        ReportDesigner &report = newReport(QStringLiteral("cr_LampiranBeritaAcaraKasBank"));
        bindCommand(report, QStringLiteral("SELECT * FROM temp_lampiranba_kasbank_t WHERE idtemplampiran = ?"),
                    {idTemp});
        bindFields(report, {QStringLiteral("pecahan100k"), QStringLiteral("pecahan50k"), QStringLiteral("pecahan20k"),
                            QStringLiteral("pecahan10k"), QStringLiteral("pecahan5k"), QStringLiteral("pecahan2k"),
                            QStringLiteral("pecahan1k"), QStringLiteral("pecahan500"), QStringLiteral("pecahan200"),
                            QStringLiteral("pecahan100"), QStringLiteral("bribank"), QStringLiteral("depositobank"),
                            QStringLiteral("terbilangbank")});
        printOrPreview(view, LampiranBeritaAcaraKasBankPrinterKey);
    });
}
