/*
 * Prints a revenue report described by a Document, which supplies its definition, fields and
 * titles. print hands printTrapped the query as a function together with a callback that fills in
 * the loaded report, and titleOf picks the heading from the department value.
 */
#include "modules/laporanpelayanan/InpatientRevenueWindow.h"

#include "modules/laporanpelayanan/InpatientRevenueQuery.h"
#include "printing/compose/ReportTexts.h"

// Reads the department with the same function as the query lists, so a value that is not a number
// raises the same Failure here.
std::optional<QString> InpatientRevenueWindow::titleOf(const Titles &titles, const QString &idDepartemen)
{
    const std::optional<double> department = InpatientRevenueQuery::department(idDepartemen);
    if (!department)
        return titles.all;
    if (*department == 16)
        return titles.inpatient;
    if (*department == 18)
        return titles.outpatient;
    return titles.otherDepartment;
}

InpatientRevenueWindow::InpatientRevenueWindow() : TrappedReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void InpatientRevenueWindow::print(const Document &document, const std::function<QueryBuilder()> &query,
                                   const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen,
                                   const QString &namaPrinted, const QString &view)
{
    // The callback captures the arguments by reference, so it may only run while this call is
    // still active.
    printTrapped(
        document.definition, query,
        [&](ReportDesigner &report) {
            const auto objects = report.ReportObjects();
            objects.Item(QStringLiteral("txtPrintedBy")).SetText(namaPrinted);
            bindFields(report, document.fields);
            objects.Item(QStringLiteral("txtPeriode"))
                .SetText(QStringLiteral("Periode : ")
                         + ReportTexts::PeriodBetween(tglAwal, tglAkhir, QStringLiteral("dd-MM-yyyy")));
            // Without a title for the department, txtJudul is not touched and keeps the text of
            // the layout.
            if (const std::optional<QString> title = titleOf(document.titles, idDepartemen))
                objects.Item(QStringLiteral("txtJudul")).SetText(*title);
        },
        view, QStringLiteral("LaporanPedapatan"));
}
