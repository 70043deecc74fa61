/*
 * Prints one month's quality indicators with a column for each day. One tanggal drives both halves
 * of the report: QualityIndicatorCensus turns it into the query and its values, and also into the
 * month of the heading. The report object comes first, then its command, its fields and its
 * heading text, and the printing or preview last.
 */
#include "modules/pmkp/frmLaporanSensusHarianIndikatorMutu.h"

#include "modules/pmkp/QualityIndicatorCensus.h"
#include "printing/engine/RegionalFormat.h"

namespace {

const QString SensusHarianIndikatorMutuPrinterKey = QStringLiteral("PasienDaftar");

} // namespace

frmLaporanSensusHarianIndikatorMutu::frmLaporanSensusHarianIndikatorMutu() : ReportWindow(SensusHarianIndikatorMutuPrinterKey) {}

void frmLaporanSensusHarianIndikatorMutu::Cetak(const QString &tanggal, const QString &strIdDept,
                                                const QString &strIdRuangan, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanSensusIndikatorMutu"));
    const QueryBuilder census = QualityIndicatorCensus::query(tanggal, strIdDept, strIdRuangan);
    bindCommand(report, census.text(), census.values());

    QStringList fields{QStringLiteral("indikator"), QStringLiteral("keterangan")};
    // The fields are named by the bare day number, "1" to "31", and all 31 are bound however short
    // the month is.
    for (int day = 1; day <= 31; ++day)
        fields << QString::number(day);
    bindFields(report, fields);

    // When tanggal gives no month the heading is "BULAN " alone, and the report still goes out.
    const std::optional<QDate> month = QualityIndicatorCensus::monthOf(tanggal);
    setTexts(report, {{QStringLiteral("txtPeriode"),
                       QStringLiteral("BULAN ")
                           + (month ? RegionalFormat::monthAndYear(*month) : QString())}});
    printOrPreview(view, SensusHarianIndikatorMutuPrinterKey);
}
