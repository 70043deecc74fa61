#pragma once

#include <QDateTime>

// Whether a registration falls in the hospital's office hours, whose fee shares the
// cashier's revenue reports pay out: Monday to Friday, later than 07:00 and earlier
// than 13:00 of its own day (neither bound is in). No time (NULL) is outside.
bool InHoursWindow(const QDateTime &registered);
