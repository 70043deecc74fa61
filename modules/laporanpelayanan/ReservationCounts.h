#pragma once

#include <QtGlobal>

class ReportRows;

// How many of the online reservation report's rows are confirmed ("Confirm") and how
// many still pending ("Reservasi"), by the rows' status column; any number of rows.
struct ReservationCounts {
    qint64 confirmed = 0;
    qint64 pending = 0;

    static ReservationCounts of(const ReportRows &rows);
};
