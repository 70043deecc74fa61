/*
 * Builds two complementary SQL conditions from a timestamp's ISO weekday and hour; changing a
 * bound in one requires the opposite change in the other.
 */
#include "modules/pendapatan/RegistrationHours.h"

namespace RegistrationHours {

namespace {

// ISO weekday: Monday 1 to Sunday 7.
QString weekday(const QString &moment)
{
    return QStringLiteral("to_char(%1, 'ID')::int").arg(moment);
}

QString hour(const QString &moment)
{
    return QStringLiteral("date_part('hour', %1)").arg(moment);
}

} // namespace

QString inHours(const QString &moment)
{
    // Friday 12:59 gives weekday 5 and hour 12, so it is in; 13:00 is not.
    return QStringLiteral("((%1 < 6 AND %2 BETWEEN 7 AND 12) OR %1 > 5)").arg(weekday(moment), hour(moment));
}

QString offHours(const QString &moment)
{
    return QStringLiteral("(%1 < 6 AND (%2 < 7 OR %2 > 12))").arg(weekday(moment), hour(moment));
}

} // namespace RegistrationHours
