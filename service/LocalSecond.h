#pragma once

#include <QDateTime>

// The workstation's local date and time, to the whole second. Converting the clock to
// local time looks up the time zone (on Linux a file-system call each time); this does
// it once per second of the clock, which is all the request log's timestamps show.
QDateTime currentLocalSecond();
