#include "service/HttpDate.h"

#include <QLocale>

QDateTime UTCDateTime(const QDateTime &local, const QTimeZone &zone)
{
    return QDateTime(local.date(), local.time(), zone).toUTC();
}

namespace {

QString httpDate(const QDateTime &utc)
{
    // English names whatever the workstation's language: HTTP dates are not localised.
    return QLocale::c().toString(utc, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) + QStringLiteral(" GMT");
}

} // namespace

QString UTCString(const QDateTime &local, const QTimeZone &zone)
{
    return httpDate(UTCDateTime(local, zone));
}

QString UTCNowString()
{
    // One thread answers every request, so the cache needs no lock.
    static qint64 second = -1;
    static QString text;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (now.toSecsSinceEpoch() != second) {
        second = now.toSecsSinceEpoch();
        text = httpDate(now);
    }
    return text;
}

QDateTime UTCParseString(const QString &httpDate)
{
    QDateTime parsed = QLocale::c().toDateTime(httpDate.mid(5, 20), QStringLiteral("dd MMM yyyy HH:mm:ss"));
    if (!parsed.isValid())
        return QDateTime::currentDateTimeUtc();
    parsed.setTimeZone(QTimeZone::utc());
    return parsed;
}
