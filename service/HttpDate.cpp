#include "service/HttpDate.h"

#include <QLocale>

QDateTime UTCDateTime(const QDateTime &local, const QTimeZone &zone)
{
    return QDateTime(local.date(), local.time(), zone).toUTC();
}

QString UTCString(const QDateTime &local, const QTimeZone &zone)
{
    // English names whatever the workstation's language: HTTP dates are not localised.
    return QLocale::c().toString(UTCDateTime(local, zone), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"))
         + QStringLiteral(" GMT");
}

QDateTime UTCParseString(const QString &httpDate)
{
    QDateTime parsed = QLocale::c().toDateTime(httpDate.mid(5, 20), QStringLiteral("dd MMM yyyy HH:mm:ss"));
    if (!parsed.isValid())
        return QDateTime::currentDateTimeUtc();
    parsed.setTimeZone(QTimeZone::utc());
    return parsed;
}
