#pragma once

#include "modules/logistik/LogistikReportWindow.h"

class Recordset;

// What the procurement letters and proposals share: the order's query read once for the
// texts of its first row and again as the report's rows, and the proposals' line fields.
class ProcurementLetterWindow : public LogistikReportWindow {
    Q_OBJECT
protected:
    // Binds the order query for strNorec as the report's rows and gives its rows, standing on
    // the first row, or at their end when the order has none.
    Recordset bindOrder(ReportDesigner &report, const QString &sql, const QString &strNorec);
    // The proposals' second need-date field (showing the header's need date, the first
    // column of that name) and the line's product id, name and description.
    void bindProposalLine(ReportDesigner &report);
};
