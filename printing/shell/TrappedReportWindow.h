#pragma once

#include "data/QueryBuilder.h"
#include "printing/shell/ReportWindow.h"

#include <functional>

// A report window whose print members trap their own errors: any failure (a value that is
// no date or number, the database, the definition, the printer) ends the member with the
// failure box; nothing prints and no preview opens.
class TrappedReportWindow : public ReportWindow {
    Q_OBJECT
protected:
    using ReportWindow::ReportWindow;

    // Composes the query, makes a fresh report of the definition on its rows, lets fill
    // set its texts and fields, then prints on printKey's printer ("false") or previews it.
    void printTrapped(const QString &definition, const std::function<QueryBuilder()> &query,
                      const std::function<void(ReportDesigner &report)> &fill, const QString &view,
                      const QString &printKey);
};
