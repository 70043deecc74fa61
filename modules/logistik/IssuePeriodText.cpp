/*
 * Parses each bound and formats it anew, so only day, month and year remain.
 */
#include "modules/logistik/IssuePeriodText.h"

#include "text/DateText.h"

QString IssuePeriodText(const QString &start, const QString &end)
{
    const QString format = QStringLiteral("dd-MM-yyyy");
    return DateOfText(start).toString(format) + QStringLiteral("  s.d  ") + DateOfText(end).toString(format);
}
