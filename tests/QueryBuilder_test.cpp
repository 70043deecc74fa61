/*
 * Builds queries step by step and compares two results that must stay in step: the SQL text with
 * its question marks and the list of values bound to them. The first condition added brings WHERE
 * and later ones AND, while a filter without a value changes neither result. Period bounds are
 * read from several date forms and normalised to timestamps, and a bound that is no date raises
 * Failure.
 */
#include "data/QueryBuilder.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(QueryBuilder, AddsOnlyTheFiltersThatHaveAValueAndBindsEveryValueInOrder)
{
    QueryBuilder query(QStringLiteral("SELECT x FROM t"));
    // period covers whole days whatever time is sent: the end bound loses its 10:15:00 and becomes
    // 23:59:59, so the last day is included in full.
    query.period(QStringLiteral("t.tgl"), QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31 10:15:00"))
        .filter(QStringLiteral("t.ruangan = ?"), QString())
        .filter(QStringLiteral("t.kelompok = ?"), QStringLiteral("0"))
        .filter(QStringLiteral("t.dokter = ?"), QStringLiteral("7' OR '1'='1"))
        .tail(QStringLiteral("ORDER BY t.tgl"));

    // The null ruangan drops its condition altogether, but the text 0 counts as a value and keeps
    // its own.
    EXPECT_EQ(query.text().toStdString(),
              "SELECT x FROM t WHERE t.tgl BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)"
              " AND t.kelompok = ? AND t.dokter = ? ORDER BY t.tgl");
    // The order follows the question marks in the text. The value with quotes arrives unchanged
    // because it is bound and never becomes part of the SQL.
    const QVariantList expected = {QStringLiteral("2024-03-01 00:00:00"), QStringLiteral("2024-03-31 23:59:59"),
                                   QStringLiteral("0"), QStringLiteral("7' OR '1'='1")};
    EXPECT_EQ(query.values(), expected);
}

TEST(QueryBuilder, ReadsTheDayOfEveryDateFormTheWebApplicationSends)
{
    const struct {
        const char *text;
        // Forms that begin with the day put the month second, so 1-3-2024 is the first of March.
        const char *start;
    } cases[] = {
        {"2024-02-29", "2024-02-29 00:00:00"},
        {"2024-02-29 18:30:00", "2024-02-29 00:00:00"},
        {"2024-02-29T18:30:00", "2024-02-29 00:00:00"},
        {"29/02/2024", "2024-02-29 00:00:00"},
        {"1-3-2024", "2024-03-01 00:00:00"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(QueryBuilder::dayStart(QString::fromLatin1(row.text)).toStdString(), row.start);
    }
}

TEST(QueryBuilder, APeriodThatIsNoDateFailsBeforeAnyQueryRuns)
{
    QueryBuilder query(QStringLiteral("SELECT 1"));
    EXPECT_THROW(query.period(QStringLiteral("c"), QStringLiteral("kemarin"), QStringLiteral("2024-01-01")), Failure);
    // An empty bound fails as well; unlike an empty filter, it does not simply leave the condition
    // out.
    EXPECT_THROW(query.period(QStringLiteral("c"), QStringLiteral("2024-01-01"), QString()), Failure);
}

TEST(QueryBuilder, APeriodAsSentKeepsTheTimeOfDayAndABareDateIsItsFirstInstant)
{
    const struct {
        const char *text;
        // Missing seconds become 00. A bare date means midnight, so as an end bound 2024-03-31
        // leaves out the rest of that day, which period would include.
        const char *bound;
    } cases[] = {
        {"2024-03-01 07:30", "2024-03-01 07:30:00"},
        {"2024-03-01 07:30:15", "2024-03-01 07:30:15"},
        {"2024-03-01T23:59:59", "2024-03-01 23:59:59"},
        {"2024-03-31", "2024-03-31 00:00:00"},
        {"31/03/2024 18:05", "2024-03-31 18:05:00"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text);
        QueryBuilder query(QStringLiteral("SELECT x FROM t"));
        query.periodAsSent(QStringLiteral("t.tgl"), QString::fromLatin1(row.text), QStringLiteral("2024-04-01"));
        EXPECT_EQ(query.text().toStdString(),
                  "SELECT x FROM t WHERE t.tgl BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)");
        EXPECT_EQ(query.values(), (QVariantList{QString::fromLatin1(row.bound), QStringLiteral("2024-04-01 00:00:00")}));
    }
    QueryBuilder query(QStringLiteral("SELECT 1"));
    EXPECT_THROW(query.periodAsSent(QStringLiteral("c"), QStringLiteral("2024-01-01"), QStringLiteral("besok")), Failure);
}

TEST(QueryBuilder, AFilterByNumberChoosesAFixedConditionOrBindsTheValue)
{
    // These conditions carry their numbers in fixed text and have no question mark, so choosing
    // one must not add a bound value.
    const QList<QueryBuilder::NumberChoice> choices = {{18, QStringLiteral("d.id IN (3, 18)")},
                                                       {16, QStringLiteral("d.id <> 16")}};
    const struct {
        const char *value;
        const char *text;
        // For 18 the list stays empty; 17 matches no choice, so it falls to d.id = ? and is bound
        // as text.
        QVariantList values;
    } cases[] = {
        {"", "SELECT x FROM t", {}},
        {"18", "SELECT x FROM t WHERE d.id IN (3, 18)", {}},
        {" 18 ", "SELECT x FROM t WHERE d.id IN (3, 18)", {}},
        {"16", "SELECT x FROM t WHERE d.id <> 16", {}},
        {"17", "SELECT x FROM t WHERE d.id = ?", {QStringLiteral("17")}},
        {"0", "SELECT x FROM t WHERE d.id = ?", {QStringLiteral("0")}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.value);
        QueryBuilder query(QStringLiteral("SELECT x FROM t"));
        query.filterByNumber(QString::fromLatin1(row.value), choices, QStringLiteral("d.id = ?"));
        EXPECT_EQ(query.text().toStdString(), row.text);
        EXPECT_EQ(query.values(), row.values);
    }
    // Outer blanks are ignored, but the blank inside "1 8" is not, so it is refused and not read
    // as 18.
    for (const char *notANumber : {"x", "18; DROP TABLE t", "1 8"}) {
        SCOPED_TRACE(notANumber);
        QueryBuilder query(QStringLiteral("SELECT x FROM t"));
        EXPECT_THROW(query.filterByNumber(QString::fromLatin1(notANumber), choices, QStringLiteral("d.id = ?")), Failure);
    }
}
