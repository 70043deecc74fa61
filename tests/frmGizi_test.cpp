#include "modules/gizi/frmGizi.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"

#include <gtest/gtest.h>

namespace {

const char *const GiziPrinting = R"({"Status":"Cetak Label Gizi","by":"tbo@norwik"})";

class frmGiziTest : public ::testing::Test {
protected:
    std::string answer(const char *query)
    {
        recorder.calls.clear();
        return frmGizi::endpoint().withInvoker(recorder.invoker()).dispatch(QString::fromUtf8(query)).toStdString();
    }

    // Opening the connection without settings tells the operator.
    ScriptedOperator operatorOfTest;
    MemberRecorder recorder;
};

} // namespace

TEST_F(frmGiziTest, AnswersEachKeyAndPassesTheOrderListViewAndQtyByPosition)
{
    const struct {
        const char *query;
        const char *answer;
        QStringList calls;
    } cases[] = {
        {"", "", {}},
        {"cek-konek", R"({"Status":"Ok!!"})", {}},
        {"cek-konek=1&view=false&qty=2", R"({"Status":"Ok!!"})", {}},
        {"cetak-label-gizi=,'op1','op2'&view=false&qty=3", GiziPrinting,
         {"frmCetakLabelGizi.Cetak(,'op1','op2'|false|3)"}},
        // The names of the later pairs are never read; pairs 3 and 4 play no part.
        {"cetak-label-gizi=,op1&a=true&b=&c=x&d=y&e=z", GiziPrinting, {"frmCetakLabelGizi.Cetak(,op1|true|)"}},
        // Fewer than three pairs, or a bare one among them: nothing is called, the answer stays.
        {"cetak-label-gizi=,op1&view=false", GiziPrinting, {}},
        {"cetak-label-gizi=,op1&view&qty=1", GiziPrinting, {}},
        {"cetak-label-gizi&view=false&qty=1", GiziPrinting, {}},
        // Keys compare exactly, case included.
        {"Cetak-Label-Gizi=,op1&view=false&qty=1", R"({"Status":"Error"})", {}},
        {"cetak-label=,op1&view=false&qty=1", R"({"Status":"Error"})", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(c.query), c.answer);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}
