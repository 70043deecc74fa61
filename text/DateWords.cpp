#include "text/DateWords.h"

#include "text/Failure.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <QStringList>

namespace {

// Qt numbers the weekdays from Monday as 1; the names run Sunday first.
const QStringList DayNames = {
    QStringLiteral("Minggu"), QStringLiteral("Senin"), QStringLiteral("Selasa"), QStringLiteral("Rabu"),
    QStringLiteral("Kamis"),  QStringLiteral("Jumat"), QStringLiteral("Sabtu"),
};

const QStringList MonthNames = {
    QStringLiteral("Januari"), QStringLiteral("Februari"), QStringLiteral("Maret"),    QStringLiteral("April"),
    QStringLiteral("Mei"),     QStringLiteral("Juni"),     QStringLiteral("Juli"),     QStringLiteral("Agustus"),
    QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Desember"),
};

bool isTimeOfDay(const QString &text)
{
    for (const char *format : {"H:mm:ss.zzz", "H:mm:ss", "H:mm", "H.mm.ss", "H.mm"}) {
        if (QTime::fromString(text, QLatin1String(format)).isValid())
            return true;
    }
    return false;
}

// The date and date-time texts of the database and the web application (year first),
// and the Indonesian day-first form with a four-digit year.
QDate dateOf(const QString &dateText)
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

} // namespace

QString DayName(const QString &dateText)
{
    return DayName(dateOf(dateText));
}

QString DayName(const QDate &date)
{
    if (!date.isValid())
        throw Failure(QStringLiteral("an invalid date has no weekday"));
    return DayNames.at(date.dayOfWeek() % 7);
}

QString MonthName(const QDate &date)
{
    return date.isValid() ? MonthName(date.month()) : QString();
}

QString MonthName(int month)
{
    return month >= 1 && month <= 12 ? MonthNames.at(month - 1) : QString();
}
