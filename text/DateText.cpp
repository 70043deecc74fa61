/*
 * Reads a date text by trying ISO first, then cutting it at the first blank or T and matching each
 * part against a list of formats. DateOfText goes through DateTimeOfText, so an unreadable time of
 * day fails there too.
 */
#include "text/DateText.h"

#include "text/Failure.h"

#include <QRegularExpression>

namespace {

QTime timeOfDay(const QString &text)
{
    for (const char *format : {"H:mm:ss.zzz", "H:mm:ss", "H:mm", "H.mm.ss", "H.mm"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return {};
}

} // namespace

QDateTime DateTimeOfText(const QString &dateText)
{
    const QString text = dateText.trimmed();
    const QDateTime isoDateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Rebuilding from date and time drops a zone or offset: "2024-03-08T10:00:00Z" stays 10:00,
    // unconverted.
    if (isoDateTime.isValid())
        return QDateTime(isoDateTime.date(), isoDateTime.time());
    // Without a separator timeStart is -1, for which left() returns the whole text.
    const qsizetype timeStart = text.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    const QString datePart = text.left(timeStart);
    const QTime time = timeStart < 0 ? QTime(0, 0) : timeOfDay(text.mid(timeStart + 1).trimmed());
    if (time.isValid()) {
        for (const char *format : {"yyyy-M-d", "yyyy/M/d", "d/M/yyyy", "d-M-yyyy"}) {
            const QDate date = QDate::fromString(datePart, QLatin1String(format));
            if (date.isValid())
                return QDateTime(date, time);
        }
    }
    throw Failure(QStringLiteral("\"%1\" is not a date").arg(dateText));
}

QDate DateOfText(const QString &dateText)
{
    return DateTimeOfText(dateText).date();
}
