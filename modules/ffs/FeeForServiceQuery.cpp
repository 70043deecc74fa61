/*
 * Wraps a report's inner query in an outer one that labels each row's day and keeps the rows
 * inside the service windows. text() writes only placeholders and values() supplies what fills
 * them, so the two must change together.
 */
#include "modules/ffs/FeeForServiceQuery.h"

#include "text/Failure.h"

#include <QStringList>

namespace {

// BETWEEN includes both bounds; the casts are there because the bounds are bound as text.
const QString Within = QStringLiteral("(x.tglregistrasi BETWEEN ?::timestamp AND ?::timestamp)");

// to_char(…, 'Day') pads the English names to nine characters.
const QString Weekdays = QStringLiteral(
    "CASE x.hari WHEN 'Saturday ' THEN 'Sabtu' WHEN 'Sunday   ' THEN 'Minggu' WHEN 'Monday   ' THEN 'Senin'"
    " WHEN 'Tuesday  ' THEN 'Selasa' WHEN 'Wednesday' THEN 'Rabu' WHEN 'Thursday ' THEN 'Kamis'"
    " WHEN 'Friday   ' THEN 'Jumat' END");

QString anyOf(qsizetype count)
{
    // Two ranges give "(… OR …)", so a row inside overlapping windows still appears once. A count
    // of 0 would give "()", which is no valid SQL; the constructor and text() keep it from being
    // asked for.
    QStringList ranges;
    for (qsizetype i = 0; i < count; ++i)
        ranges << Within;
    return QStringLiteral("(") + ranges.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

QString timestamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void addBounds(QVariantList &values, const ServiceWindow &window)
{
    values << timestamp(window.start) << timestamp(window.end);
}

} // namespace

FeeForServiceQuery::FeeForServiceQuery(QString inner, QVariantList innerValues, QList<ServiceWindow> windows,
                                       QList<QDate> holidays, QString orderBy)
    : inner_(std::move(inner)), innerValues_(std::move(innerValues)), windows_(std::move(windows)),
      holidays_(std::move(holidays)), orderBy_(std::move(orderBy))
{
    if (windows_.isEmpty())
        throw Failure(QStringLiteral("no service time in the period"));
}

QString FeeForServiceQuery::text() const
{
    const QString label =
        holidays_.isEmpty()
            ? Weekdays
            : QStringLiteral("CASE WHEN %1 THEN 'OT/Libur' ELSE %2 END").arg(anyOf(holidays_.size()), Weekdays);
    return QStringLiteral("SELECT x.*, %1 AS harihari FROM (%2) x WHERE %3 ORDER BY %4")
        .arg(label, inner_, anyOf(windows_.size()), orderBy_);
}

QVariantList FeeForServiceQuery::values() const
{
    // Follows the placeholders from left to right: the holidays of the label, the inner query,
    // then the windows. Two holidays, one inner value and three windows make 4 + 1 + 6 = 11
    // values.
    QVariantList values;
    for (const QDate &holiday : holidays_)
        addBounds(values, ServiceWindowList::wholeDay(holiday));
    values << innerValues_;
    for (const ServiceWindow &window : windows_)
        addBounds(values, window);
    return values;
}
