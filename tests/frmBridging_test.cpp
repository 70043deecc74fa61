/*
 * Sends raw query strings to the bridging endpoint and checks the body and the member call that
 * each one leads to. A recorder stands in for the real invoker, so WritePacsFile is noted with its
 * arguments instead of being run.
 */
#include "modules/bridging/frmBridging.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

const char *const BridgingPrinting = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";
const char *const BridgingOk = R"({"Status":"Ok!!"})";
const char *const BridgingError = R"({"Status":"Error"})";

class frmBridgingTest : public ::testing::Test {
protected:
    // The body as the router sends it: a failure raised by the endpoint leaves it empty.
    std::string answer(const char *query)
    {
        // The table sends many queries through one fixture, so the calls of the query before must
        // go first.
        recorder.calls.clear();
        try {
            return frmBridging::endpoint().withInvoker(recorder.invoker()).dispatch(QString::fromUtf8(query)).toStdString();
        } catch (const std::exception &) {
            // An empty body therefore stands for any failure; the table cannot tell which value
            // was missing.
            return {};
        }
    }

    // Opening the connection without settings tells the operator.
    ScriptedOperator operatorOfTest;
    MemberRecorder recorder;
};

} // namespace

// A query needs four pairs before its key is even looked at, so cek-konek with three fails. A pair
// without "=" does harm just where its value is read: a bare x passes, a bare id fails, and "acc="
// passes as an empty value. An order hands on its jenis and a fixed 0, a report the word report
// and its acc.
TEST_F(frmBridgingTest, SplitsFourPairsBeforeTheKeyAndFailsOnAnyValueItReads)
{
    const struct {
        const char *query;
        const char *body;
        const char *call; // the one call made, if any
    } cases[] = {
        {"cek-konek", "", nullptr},
        {"cek-konek=1&a&b&c", BridgingOk, nullptr},
        {"cek-konek=1&a=1&b=2", "", nullptr},
        {"cetak-pacs-order=1&jenis=order&id=SO-1&x=9", BridgingPrinting, "frmBridging.WritePacsFile(order|SO-1|0)"},
        {"cetak-pacs-order&jenis=order&id=SO-1&x", BridgingPrinting, "frmBridging.WritePacsFile(order|SO-1|0)"},
        {"cetak-pacs-order=1&jenis=ORDER&id=PP-1&x=9&y=8", BridgingPrinting, "frmBridging.WritePacsFile(ORDER|PP-1|0)"},
        {"cetak-pacs-order=1&jenis=order&id&x=9", "", nullptr},
        {"cetak-pacs-order=1&jenis&id=SO-1&x=9", "", nullptr},
        {"cetak-pacs-order=1&jenis=order&id=SO-1", "", nullptr},
        {"cetak-pacs-report=1&a=x&id=PP-1&acc=RAD1912000011", BridgingPrinting,
         "frmBridging.WritePacsFile(report|PP-1|RAD1912000011)"},
        {"cetak-pacs-report=1&a&id=PP-1&acc=", BridgingPrinting, "frmBridging.WritePacsFile(report|PP-1|)"},
        {"cetak-pacs-report=1&a=x&id=PP-1&acc", "", nullptr},
        {"cetak-pacs-report=1&a=x&id=PP-1", "", nullptr},
        {"Cetak-pacs-order=1&jenis=order&id=SO-1&x=9", BridgingError, nullptr},
        {"lain=1&a&b&c", BridgingError, nullptr},
        {"&jenis=order&id=SO-1&x=9", "", nullptr},
        {"", "", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(c.query), c.body);
        EXPECT_EQ(recorder.calls, c.call ? QStringList{QString::fromLatin1(c.call)} : QStringList{});
    }
}
