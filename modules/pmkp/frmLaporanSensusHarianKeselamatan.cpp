/*
 * Counts incidents by type in day columns over one calendar month and passes the report to the
 * finishing step. The day conditions look at the day number alone, so the period has to stay
 * inside one month, or the 5th of two months would add up in column "5". The date arguments give
 * both that period and the heading.
 */
#include "modules/pmkp/frmLaporanSensusHarianKeselamatan.h"

namespace {

const int DayColumns = 31;

QList<IncidentTypeCounts::Column> sensusHarianKeselamatanDayColumns()
{
    QList<IncidentTypeCounts::Column> columns;
    for (int day = 1; day <= DayColumns; ++day)
        columns.append({QString::number(day), QStringLiteral("EXTRACT(DAY FROM c.tglinsiden) = %1").arg(day)});
    return columns;
}

} // namespace

void frmLaporanSensusHarianKeselamatan::Cetak(const QString &tglAwal, const QString &tglAkhir,
                                              const QString &strIdRuangan, const QString &strUser,
                                              const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanSensusHarianKeselamatan"));

    // The month of tglAwal in its own year.
    std::optional<IncidentTypeCounts::Period> period;
    if (const std::optional<QDate> date = countedDate(tglAwal, tglAkhir)) {
        // A date of 15 December 2024 gives 1 December 2024 and 1 January 2025; without a counted
        // date the period stays empty.
        const QDate first(date->year(), date->month(), 1);
        period = IncidentTypeCounts::Period{first, first.addMonths(1)};
    }
    bindTypeCounts(report, sensusHarianKeselamatanDayColumns(), period, strIdRuangan);

    finish(report, QStringLiteral("BULAN ") + monthAndYear(tglAwal), strUser, view);
}
