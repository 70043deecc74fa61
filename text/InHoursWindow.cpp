/*
 * Compares the registration's own date and clock time without converting zones; on a weekday
 * 07:00:00 is out and 07:00:01 is in.
 */
#include "text/InHoursWindow.h"

bool InHoursWindow(const QDateTime &registered)
{
    if (!registered.isValid())
        return false;
    const int weekday = registered.date().dayOfWeek();
    const QTime time = registered.time();
    return weekday >= Qt::Monday && weekday <= Qt::Friday && time > QTime(7, 0) && time < QTime(13, 0);
}
