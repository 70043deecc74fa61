#include "text/DateText.h"

#include "text/Failure.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

namespace {

bool isTimeOfDay(const QString &text)
{
    for (const char *format : {"H:mm:ss.zzz", "H:mm:ss", "H:mm", "H.mm.ss", "H.mm"}) {
        if (QTime::fromString(text, QLatin1String(format)).isValid())
            return true;
    }
    return false;
}

} // namespace

QDate DateOfText(const QString &dateText)
{
    const QString text = dateText.trimmed();
    const QDateTime isoDateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (isoDateTime.isValid())
        return isoDateTime.date();
    const qsizetype timeStart = text.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    const QString datePart = text.left(timeStart);
    if (timeStart < 0 || isTimeOfDay(text.mid(timeStart + 1).trimmed())) {
        for (const char *format : {"yyyy-M-d", "yyyy/M/d", "d/M/yyyy", "d-M-yyyy"}) {
            const QDate date = QDate::fromString(datePart, QLatin1String(format));
            if (date.isValid())
                return date;
        }
    }
    throw Failure(QStringLiteral("\"%1\" is not a date").arg(dateText));
}

