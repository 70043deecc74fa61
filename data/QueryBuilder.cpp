#include "data/QueryBuilder.h"

#include "text/DateText.h"

QueryBuilder::QueryBuilder(QString head, QVariantList headValues)
    : head_(std::move(head)), values_(std::move(headValues))
{
}

QueryBuilder &QueryBuilder::where(const QString &condition, const QVariantList &values)
{
    conditions_.append(condition);
    values_.append(values);
    return *this;
}

QueryBuilder &QueryBuilder::period(const QString &column, const QString &startDate, const QString &endDate)
{
    // Bound as text and cast by the server, so the workstation's time zone never
    // shifts the bounds of the day.
    return where(column + QStringLiteral(" BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)"),
                 {dayStart(startDate), dayEnd(endDate)});
}

QueryBuilder &QueryBuilder::filter(const QString &condition, const QString &value)
{
    if (!value.isEmpty())
        where(condition, {value});
    return *this;
}

QueryBuilder &QueryBuilder::tail(const QString &text)
{
    tail_ = text;
    return *this;
}

QString QueryBuilder::text() const
{
    QString sql = head_;
    if (!conditions_.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions_.join(QStringLiteral(" AND "));
    if (!tail_.isEmpty())
        sql += QLatin1Char(' ') + tail_;
    return sql;
}

QString QueryBuilder::dayStart(const QString &dateText)
{
    return DateOfText(dateText).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString QueryBuilder::dayEnd(const QString &dateText)
{
    return DateOfText(dateText).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59");
}
