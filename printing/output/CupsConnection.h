#pragma once

#include <QString>

#include <cups/http.h>

// The connection to the CUPS scheduler that queue look-ups and jobs go over, kept open from
// one job to the next, so that a job costs no new connection. It is the program's own, not
// libcups's default one, because a job given up half-way must close it: the scheduler would
// read the next request as the rest of that job's document.
class CupsConnection {
public:
    // The open connection to the scheduler libcups names (cupsServer()), made anew when the
    // scheduler has closed it (it closes a connection idle for its Timeout, and all of them
    // when it restarts), it broke, or another scheduler is named since. Null when the
    // scheduler cannot be reached.
    static http_t *open();
    // Closes it; the next open() connects again.
    static void close();
    // What a job is told when open() found no scheduler.
    static QString unreachable();
};
