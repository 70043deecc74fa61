/*
 * Compares the JSON body answered to a raw query: only lower-case cetak succeeds, a trailing blank
 * or value gives the error body, and an empty query gives an empty body.
 */
#include "service/QueryAnswer.h"

#include <gtest/gtest.h>

TEST(QueryAnswer, AnswersSuccessOnlyForExactlyCetak)
{
    const struct {
        const char *query;
        const char *body;
    } cases[] = {
        {"cetak", R"({"Status":"Sukses Dicetak"})"},
        {"Cetak", R"({"Status":"Error"})"},
        {"cetak ", R"({"Status":"Error"})"},
        {"cetak=1", R"({"Status":"Error"})"},
        {"", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.query);
        EXPECT_EQ(QueryAnswer(QString::fromLatin1(row.query)).toStdString(), row.body);
    }
}
