#pragma once

#include "modules/pmkp/IncidentTypeCounts.h"
#include "printing/shell/ReportWindow.h"

#include <QDate>

#include <optional>

// What the three incident censuses share: they load and print on the "PasienDaftar"
// printer, and each shows its period and, twice, the user who prints it.
class IncidentCensusWindow : public ReportWindow {
    Q_OBJECT
protected:
    IncidentCensusWindow();

    // The date of tglAwal, which picks the month or year counted; none when either date
    // is empty, so nothing is counted.
    static std::optional<QDate> countedDate(const QString &tglAwal, const QString &tglAkhir);
    // A date text in pattern; an empty text stays empty.
    static QString dateText(const QString &date, const QString &pattern);
    // The full name of the date's month in the workstation's language and its year ("Desember
    // 2024"); an empty text stays empty.
    static QString monthAndYear(const QString &date);

    // The counts per incident type as the report's rows, each column bound to its field.
    void bindTypeCounts(ReportDesigner &report, const QList<IncidentTypeCounts::Column> &columns,
                        const std::optional<IncidentTypeCounts::Period> &period, const QString &strIdRuangan);
    // Sets the period text and the user texts, then prints or previews.
    void finish(ReportDesigner &report, const QString &periodText, const QString &strUser, const QString &view);
};
