/*
 * Runs an order's query for the caller's texts and binds it to the report as well.
 */
#include "modules/logistik/ProcurementLetterWindow.h"

#include "data/Koneksi.h"

Recordset ProcurementLetterWindow::bindOrder(ReportDesigner &report, const QString &sql, const QString &strNorec)
{
    // Both calls get the same SQL and key, so texts and rows describe one order.
    Recordset order = Koneksi::rowsOf(sql, {strNorec});
    bindQuery(report, sql, {strNorec});
    return order;
}

void ProcurementLetterWindow::bindProposalLine(ReportDesigner &report)
{
    report.ReportObjects().Item(QStringLiteral("tglkebutuhan2")).SetUnboundFieldSource(
        QStringLiteral("{Ado.tglkebutuhan}"));
}
