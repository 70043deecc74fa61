#include "modules/laporanpelayanan/DoctorServiceWindow.h"

#include "data/QueryBuilder.h"
#include "printing/compose/ReportTexts.h"

namespace {

// Every column of the run's rows, with each line's tariff times quantity for the totals.
const QString RunRows =
    QStringLiteral("SELECT *, COALESCE(tarif, 0) * COALESCE(jumlah, 0) AS subtotal FROM templaporanlayanan_t");
// The reports group by doctor and unit; inside a group the rows of a run come by service
// time and then by their texts, so a run prints alike every time.
const QString RunOrder = QStringLiteral(
    "ORDER BY namadokter, unit, tgllayanan, nocm, namapasien, layanan, kelas, kelompokpasien, statusinap, rekanan,"
    " tarif, jumlah, paid");

} // namespace

DoctorServiceWindow::DoctorServiceWindow() : ReportWindow(QStringLiteral("LaporanPasienPulang")) {}

void DoctorServiceWindow::showRun(const QString &definition, const QStringList &fields, const QString &ID,
                                  const QString &tglAwal, const QString &tglAkhir, const QString &idlaporan)
{
    ReportDesigner &report = newReport(definition);
    QueryBuilder query(RunRows);
    query.where(QStringLiteral("idlaplayanan::text = ?"), {idlaporan}).tail(RunOrder);
    bindCommand(report, query.text(), query.values());
    bindFields(report, fields);
    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPeriode"))
        .SetText(QStringLiteral("TANGGAL ") + ReportTexts::PeriodBetween(tglAwal, tglAkhir, QStringLiteral("dd-MM-yyyy")));
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(ID));
    preview();
}
