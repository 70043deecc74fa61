#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The holidays a fee-for-service request names: day numbers of the month of the period's
// first day, separated by "," ("" names none), in their order. An item that is no day of
// that month (a blank, an empty item, the 31st of a 30-day month) raises a Failure.
QList<QDate> HolidayDays(const QString &tglAwal, const QString &tglLibur);
