/*
 * Gives the incident censuses their common steps: reading the counted date, wording the period,
 * binding the counts and printing. A census binds its rows to the report first and calls finish
 * last, because finish sets the heading texts and then prints or previews straight away.
 */
#include "modules/pmkp/IncidentCensusWindow.h"

#include "data/QueryBuilder.h"
#include "printing/engine/DateFormat.h"
#include "printing/engine/RegionalFormat.h"
#include "text/DateText.h"

namespace {

const QString IncidentCensusWindowPrinterKey = QStringLiteral("PasienDaftar");

} // namespace

IncidentCensusWindow::IncidentCensusWindow()
    : ReportWindow(IncidentCensusWindowPrinterKey)
{
}

void IncidentCensusWindow::finish(ReportDesigner &report, const QString &periodText, const QString &strUser,
                                  const QString &view)
{
    setTexts(report, {{QStringLiteral("txtPeriode"), periodText},
                      {QStringLiteral("txtUser1"), strUser},
                      {QStringLiteral("txtUser2"), strUser}});
    printOrPreview(view, IncidentCensusWindowPrinterKey);
}

std::optional<QDate> IncidentCensusWindow::countedDate(const QString &tglAwal, const QString &tglAkhir)
{
    // tglAkhir is only tested for being empty; its date has no influence on the result.
    if (tglAwal.isEmpty() || tglAkhir.isEmpty())
        return std::nullopt;
    return DateOfText(tglAwal);
}

QString IncidentCensusWindow::dateText(const QString &date, const QString &pattern)
{
    // The empty case is settled before the text is parsed, so a missing date leaves a blank on the
    // report.
    if (date.isEmpty())
        return {};
    return DateFormat::apply(DateTimeOfText(date), pattern);
}

QString IncidentCensusWindow::monthAndYear(const QString &date)
{
    if (date.isEmpty())
        return {};
    return RegionalFormat::monthAndYear(DateTimeOfText(date).date());
}

void IncidentCensusWindow::bindTypeCounts(ReportDesigner &report, const QList<IncidentTypeCounts::Column> &columns,
                                          const std::optional<IncidentTypeCounts::Period> &period,
                                          const QString &strIdRuangan)
{
    // Without a period the query still returns a row for each incident type, with every count 0,
    // so the report keeps its full list.
    const QueryBuilder query = IncidentTypeCounts::query(columns, period, strIdRuangan);
    bindCommand(report, query.text(), query.values());

    QStringList fields{QStringLiteral("jenis"), QStringLiteral("namakeselamatan"),
                       QStringLiteral("insidenkeselamatanfk"), QStringLiteral("nourut")};
    // An alias is both the column name in the SQL and the field name bound here, so each has to be
    // unique and differ from the four fixed fields above.
    for (const IncidentTypeCounts::Column &column : columns)
        fields << column.alias;
    bindFields(report, fields);
}
