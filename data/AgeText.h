#pragma once

#include <QDate>
#include <QString>

// A patient's age as documents print it, counted to the database server's current
// date on the shared connection (which the caller has open). The reference argument
// the callers pass takes no part in the count.

// "Y thn M bln D hari" for a date of birth text; "" for an empty text.
QString AgeTextFromDate(const QString &dateOfBirth, const QString &referenceDate);
// The same for a date and time of birth; the time of day does not change it.
QString AgeTextFromDateTime(const QString &dateTimeOfBirth, const QString &reference);
// The difference of the calendar years (to minus from), then " thn".
QString AgeYearsText(const QDate &from, const QDate &to);

namespace AgeText {

// AgeTextFromDate and AgeTextFromDateTime counted to serverToday instead of the
// server's clock, so that an age can be checked against a fixed day.
QString fromDateOn(const QString &dateOfBirth, const QDate &serverToday);
QString fromDateTimeOn(const QString &dateTimeOfBirth, const QDate &serverToday);

} // namespace AgeText
