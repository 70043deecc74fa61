#include "data/QueryBuilder.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(QueryBuilder, AddsOnlyTheFiltersThatHaveAValueAndBindsEveryValueInOrder)
{
    QueryBuilder query(QStringLiteral("SELECT x FROM t"));
    query.period(QStringLiteral("t.tgl"), QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31 10:15:00"))
        .filter(QStringLiteral("t.ruangan = ?"), QString())
        .filter(QStringLiteral("t.kelompok = ?"), QStringLiteral("0"))
        .filter(QStringLiteral("t.dokter = ?"), QStringLiteral("7' OR '1'='1"))
        .tail(QStringLiteral("ORDER BY t.tgl"));

    EXPECT_EQ(query.text().toStdString(),
              "SELECT x FROM t WHERE t.tgl BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)"
              " AND t.kelompok = ? AND t.dokter = ? ORDER BY t.tgl");
    const QVariantList expected = {QStringLiteral("2024-03-01 00:00:00"), QStringLiteral("2024-03-31 23:59:59"),
                                   QStringLiteral("0"), QStringLiteral("7' OR '1'='1")};
    EXPECT_EQ(query.values(), expected);
}

TEST(QueryBuilder, ReadsTheDayOfEveryDateFormTheWebApplicationSends)
{
    const struct {
        const char *text;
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
    EXPECT_THROW(query.period(QStringLiteral("c"), QStringLiteral("2024-01-01"), QString()), Failure);
}
