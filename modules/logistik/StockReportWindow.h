#pragma once

#include "printing/shell/TrappedReportWindow.h"

// What the stock-taking and inventory reports share: the printer list comes up on
// "LaporanPenerimaan", they print on "LaporanPedapatan" (so spelled in deployed settings),
// and any failure ends the member with the failure box.
class StockReportWindow : public TrappedReportWindow {
    Q_OBJECT
public:
    // The month and year of a date text in the workstation's language ("Maret 2024" on an
    // Indonesian workstation, "March 2024" on an English one); a text that is no date
    // raises a Failure.
    static QString monthText(const QString &dateText);
    // The same with the month's Indonesian name whatever the workstation ("Maret 2024").
    static QString indonesianMonthText(const QString &dateText);

protected:
    StockReportWindow();

    // The query is composed inside the trap, so a bound that is no date gives the box too.
    void printStockReport(const QString &definition, const std::function<QueryBuilder()> &query,
                          const std::function<void(ReportDesigner &report)> &fill, const QString &view);
};
