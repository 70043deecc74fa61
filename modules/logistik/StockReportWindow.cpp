/*
 * Passes stock reports on to the base class's trapped printing and makes month headings from date
 * texts. Both month methods parse the text first and differ only in where the month's name comes
 * from.
 */
#include "modules/logistik/StockReportWindow.h"

#include "printing/engine/RegionalFormat.h"
#include "text/DateText.h"
#include "text/DateWords.h"

StockReportWindow::StockReportWindow() : TrappedReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void StockReportWindow::printStockReport(const QString &definition, const std::function<QueryBuilder()> &query,
                                         const std::function<void(ReportDesigner &report)> &fill,
                                         const QString &view)
{
    // The query travels as a function, so the caller's filters are not composed before
    // printTrapped asks for them.
    printTrapped(definition, query, fill, view, QStringLiteral("LaporanPedapatan"));
}

QString StockReportWindow::monthText(const QString &dateText)
{
    const QDate date = DateOfText(dateText);
    return RegionalFormat::monthName(date.month()) + u' ' + date.toString(QStringLiteral("yyyy"));
}

QString StockReportWindow::indonesianMonthText(const QString &dateText)
{
    const QDate date = DateOfText(dateText);
    return MonthName(date) + u' ' + date.toString(QStringLiteral("yyyy"));
}
