#pragma once

#include <QString>

#include <optional>

#include <cups/http.h>

// The connection to the CUPS scheduler that queue look-ups and jobs go over, kept open from
// one job to the next, so that a job costs no new connection. It is the program's own, not
// libcups's default one, because a job given up half-way must close it: the scheduler would
// read the next request as the rest of that job's document.
class CupsConnection {
public:
    // How long a request waits for the scheduler to take more of it or to answer, by
    // default. Without it a scheduler that stops reading (hung, or a print server whose
    // network went away) holds the one thread that serves every request for good.
    static constexpr double TimeoutSeconds = 30.0;
    static double timeoutSeconds();
    // Another wait for the requests from now on (tests wait less).
    static void setTimeoutSeconds(double seconds);

    // The open connection to the scheduler libcups names (cupsServer()), made anew when the
    // scheduler has closed it (it closes a connection idle for its Timeout, and all of them
    // when it restarts), it broke, or another scheduler is named since. Null when the
    // scheduler cannot be reached.
    static http_t *open();
    // Closes it; the next open() connects again.
    static void close();
    // What a job is told when open() found no scheduler.
    static QString unreachable();
    // Where the last request over the connection ran out of time (the scheduler stopped
    // taking it or answering), closes the connection, since the answer may still come and
    // would be read as the next request's, and says so ("the print scheduler … gave no
    // answer for 30 s"); where the connection was reset with the request unread, closes it
    // too and says the scheduler gave no answer, after how long; otherwise nothing.
    static std::optional<QString> timedOut();
};
