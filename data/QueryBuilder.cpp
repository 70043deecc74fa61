/*
 * Assembles an SQL text and its bound values side by side. The filter and period methods all end
 * in where(), which appends a condition and its values together, so the placeholders and the list
 * stay in step, after the values of the head. Calls may be chained, and text() can be read at any
 * point because it builds the statement without changing the state.
 */
#include "data/QueryBuilder.h"

#include "text/DateText.h"
#include "text/Failure.h"
#include "text/NumberText.h"

QueryBuilder::QueryBuilder(QString head, QVariantList headValues)
    : head_(std::move(head)), values_(std::move(headValues))
{
}

QueryBuilder &QueryBuilder::where(const QString &condition, const QVariantList &values)
{
    // Conditions are later joined with a bare AND, so one that contains OR has to bring its own
    // parentheses.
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

QueryBuilder &QueryBuilder::periodAsSent(const QString &column, const QString &start, const QString &end)
{
    return where(column + QStringLiteral(" BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)"),
                 {moment(start), moment(end)});
}

QueryBuilder &QueryBuilder::filterByNumber(const QString &value, const QList<NumberChoice> &choices,
                                           const QString &condition)
{
    if (value.isEmpty())
        return *this;
    const std::optional<double> number = NumberOfText(value);
    if (!number)
        throw Failure(QStringLiteral("\"%1\" is not a number").arg(value));
    // The comparison is numeric, so a choice of 1 also matches text that reads as 1 in another
    // spelling; the first match wins and binds nothing.
    for (const NumberChoice &choice : choices) {
        if (*number == choice.number)
            return where(choice.condition);
    }
    // The text is bound as it was given, not the parsed number.
    return where(condition, {value});
}

QueryBuilder &QueryBuilder::filter(const QString &condition, const QString &value)
{
    if (!value.isEmpty())
        where(condition, {value});
    return *this;
}

QueryBuilder &QueryBuilder::filterByItems(const QString &condition, const QString &value, QChar separator)
{
    if (!value.isEmpty())
        where(condition, {textArray(value.split(separator))});
    return *this;
}

QueryBuilder &QueryBuilder::tail(const QString &text)
{
    // Replaces an earlier tail. No values are taken here, so a "?" in it would have nothing bound
    // to it.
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

QString QueryBuilder::moment(const QString &dateText)
{
    return DateTimeOfText(dateText).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString QueryBuilder::textArray(const QStringList &items)
{
    QStringList quoted;
    for (QString item : items) {
        // Backslashes are doubled first; in the other order, those added before quotes would be
        // doubled too. The items a,b and c"d become {"a,b","c\"d"}.
        item.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        quoted << QLatin1Char('"') + item + QLatin1Char('"');
    }
    return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}
