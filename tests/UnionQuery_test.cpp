/*
 * Checks that a union joins its selects with UNION ALL and lists their bound values in the order
 * of the question marks.
 */
#include "data/UnionQuery.h"

#include <gtest/gtest.h>

TEST(UnionQuery, JoinsItsSelectsInOrderWithTheirValuesInTheOrderOfTheText)
{
    // The filter with a null value adds neither its condition nor a value, so only the dates and
    // "2" come from this select.
    QueryBuilder first(QStringLiteral("SELECT a FROM t"));
    first.where(QStringLiteral("t.tgl BETWEEN ? AND ?"), {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02")})
        .filter(QStringLiteral("t.ruangan = ?"), QString())
        .filter(QStringLiteral("t.kelompok = ?"), QStringLiteral("2"));
    // A placeholder in the select list comes before those of the conditions, so "head" precedes
    // "41".
    QueryBuilder second(QStringLiteral("SELECT ? FROM u"), {QStringLiteral("head")});
    second.filter(QStringLiteral("u.ruangan = ?"), QStringLiteral("41"));

    UnionQuery query;
    // The tail is written once, after the last select.
    query.add(first).add(second).add(QueryBuilder(QStringLiteral("SELECT c FROM v"))).tail(QStringLiteral("ORDER BY 1"));

    EXPECT_EQ(query.text().toStdString(),
              "SELECT a FROM t WHERE t.tgl BETWEEN ? AND ? AND t.kelompok = ?"
              " UNION ALL SELECT ? FROM u WHERE u.ruangan = ?"
              " UNION ALL SELECT c FROM v ORDER BY 1");
    const QVariantList expected = {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"), QStringLiteral("2"),
                                   QStringLiteral("head"), QStringLiteral("41")};
    EXPECT_EQ(query.values(), expected);
}
