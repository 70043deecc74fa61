#pragma once

#include <QString>

// The two sets of registration times the fee reports split the doctors' fees by, as SQL
// conditions on a timestamp column: in office hours, Monday to Friday from 07:00 to the
// end of the twelve o'clock hour and all of Saturday and Sunday; off hours, the rest of
// Monday to Friday. Every time is in exactly one of them (a NULL time in neither).
namespace RegistrationHours {

QString inHours(const QString &moment);
QString offHours(const QString &moment);

} // namespace RegistrationHours
