/*
 * Spells totals into a framed line of words and checks the result for text, negative and floating
 * point input. 1e15 has 16 digits, one past the limit, so a notice takes the place of the words.
 */
#include "modules/pendaftaran/BuktiLayananSteps.h"

#include "support/ScriptedOperator.h"

#include <gtest/gtest.h>

TEST(BuktiLayananSteps, FramesTheWordsOfATotalInAnyFormWithoutAMessage)
{
    const struct {
        QVariant total;
        const char *words;
    } cases[] = {
        {QStringLiteral("120000.00"), "# SERATUS DUA PULUH RIBU  RUPIAH #"},
        {QStringLiteral("-25000"), "# MINUS DUA PULUH LIMA RIBU  RUPIAH #"},
        {1.5e6, "# SATU JUTA LIMA RATUS RIBU  RUPIAH #"},
        {1e15, "# (maksimal 15 digit) #"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.total.toString().toStdString());
        // Each row has its own operator, so a box shown for one total cannot count against
        // another.
        ScriptedOperator op;
        EXPECT_EQ(BuktiLayananSteps::framedWords(row.total).toStdString(), row.words);
        EXPECT_TRUE(op.messages.isEmpty());
    }
}
