#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Composes a document's query the way report members do: the fixed text, the period
// condition, each optional filter only when its value is not "", then the fixed tail
// (grouping, order). Every value is a bound parameter, in the order of the text.
class QueryBuilder {
public:
    // The fixed text up to (not including) WHERE, with the values of any "?" it holds.
    explicit QueryBuilder(QString head, QVariantList headValues = {});

    // A condition that always applies; its "?" take the values given.
    QueryBuilder &where(const QString &condition, const QVariantList &values = {});
    // column between the start day at 00:00:00 and the end day at 23:59:59; the time
    // part of the given texts is discarded. A text that is no date raises a Failure.
    QueryBuilder &period(const QString &column, const QString &startDate, const QString &endDate);
    // column between the two moments as the request gives them, to the second; a date
    // without a time of day is that day's first instant (so an end date alone leaves the
    // rest of its day out). A text that is no date raises a Failure.
    QueryBuilder &periodAsSent(const QString &column, const QString &start, const QString &end);
    // A condition with one "?", added only when value is not "" ("0" does add it).
    QueryBuilder &filter(const QString &condition, const QString &value);

    // A condition with one "?" that takes a list as one text array ("x = ANY(?::text[])"):
    // the items of value split on separator, empty items kept; nothing for "".
    QueryBuilder &filterByItems(const QString &condition, const QString &value, QChar separator);
    // A fixed condition that a value stands for when it equals number.
    struct NumberChoice {
        double number;
        QString condition;
    };
    // A filter whose value is read as a number (NumberOfText): the fixed condition of the
    // first choice it equals, else condition with the value bound; nothing for "". A
    // value that is no number raises a Failure.
    QueryBuilder &filterByNumber(const QString &value, const QList<NumberChoice> &choices, const QString &condition);
    // Fixed text after the conditions: GROUP BY, ORDER BY.
    QueryBuilder &tail(const QString &text);

    QString text() const;
    const QVariantList &values() const { return values_; }

    // The bounds that period() binds, as timestamp texts.
    static QString dayStart(const QString &dateText);
    static QString dayEnd(const QString &dateText);
    // The bound that periodAsSent() binds, as a timestamp text.
    static QString moment(const QString &dateText);
    // The items as a PostgreSQL array literal of texts, each quoted, so no item's
    // commas, braces, quotes or backslashes change the list.
    static QString textArray(const QStringList &items);

private:
    QString head_;
    QStringList conditions_;
    QString tail_;
    QVariantList values_;
};
