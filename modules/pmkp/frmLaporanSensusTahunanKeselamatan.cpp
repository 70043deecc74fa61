/*
 * Counts incidents by type in twelve month columns over one calendar year and passes the report to
 * the finishing step. The month conditions ignore the year, so it is the period that keeps March
 * of two years out of one column. The heading takes its year from tglAwal.
 */
#include "modules/pmkp/frmLaporanSensusTahunanKeselamatan.h"

namespace {

QList<IncidentTypeCounts::Column> monthColumns()
{
    // The place in this list gives the month number: "mei" is fifth and counts month 5, so the
    // order must stay the calendar's.
    const char *const aliases[] = {"jan", "feb", "mar", "apr", "mei", "jun",
                                   "jul", "ags", "sep", "okt", "nov", "des"};
    QList<IncidentTypeCounts::Column> columns;
    int month = 0;
    for (const char *alias : aliases) {
        const QString condition = QStringLiteral("EXTRACT(MONTH FROM c.tglinsiden) = %1").arg(++month);
        columns.append({QString::fromLatin1(alias), condition});
    }
    return columns;
}

} // namespace

void frmLaporanSensusTahunanKeselamatan::Cetak(const QString &tglAwal, const QString &tglAkhir,
                                               const QString &strIdRuangan, const QString &strUser,
                                               const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanSensusTahunanKeselamatan"));

    std::optional<IncidentTypeCounts::Period> period;
    if (const std::optional<QDate> date = countedDate(tglAwal, tglAkhir)) {
        // Any counted date in 2024 gives 1 January 2024 and 1 January 2025.
        const QDate first(date->year(), 1, 1);
        period = IncidentTypeCounts::Period{first, first.addYears(1)};
    }
    bindTypeCounts(report, monthColumns(), period, strIdRuangan);

    finish(report, QStringLiteral("TAHUN ") + dateText(tglAwal, QStringLiteral("yyyy")), strUser, view);
}
