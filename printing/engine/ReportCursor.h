#pragma once

#include <QDateTime>

class ReportRows;

// Where the layout of a report stands: the row being laid out (or -1 before the first),
// the page and, once known, the page count; the fields, summaries and special fields
// read their values from it.
struct ReportCursor {
    const ReportRows *rows = nullptr;
    int row = -1;
    int pageNumber = 1;
    int pageCount = 0;
    QDateTime printMoment;
};
