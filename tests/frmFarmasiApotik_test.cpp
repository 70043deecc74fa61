/*
 * Tests how the pharmacy endpoint turns a query string into a member call and an answer. The
 * helper answer() dispatches a query with MemberRecorder in place of the real members, so nothing
 * is printed and the calls can be compared as text. The cases cover known keys, missing values,
 * unknown keys and the reading of the copies number. The last test looks at the database
 * connection, which the other tests leave without settings.
 */
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/farmasi/frmFarmasiApotik.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char *const FarmasiApotikOk = R"({"Status":"Ok!!"})";
// The two print answers differ only in their "by" value, so comparing the whole text also shows
// which group of keys replied.
const char *const Tbo = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
const char *const Ul = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";
const char *const FarmasiApotikError = R"({"Status":"Error"})";

const char *const FarmasiApotikLabel = "frmFarmasiApotik.cetakLabelEtiket";

class frmFarmasiApotikTest : public ::testing::Test {
protected:
    void SetUp() override { ProgramPaths::setAppDir(programFolder.path()); }

    // Clearing the recorder first means that calls holds just what this one query caused, which
    // lets the tests loop over many queries.
    std::string answer(const QString &query)
    {
        recorder.calls.clear();
        return frmFarmasiApotik::endpoint().withInvoker(recorder.invoker()).dispatch(query).toStdString();
    }

    // Without connection settings every request tells the operator that the open failed.
    QTemporaryDir programFolder;
    ScriptedOperator operatorOfTest;
    MemberRecorder recorder;
};

// Expected calls are written as object.member(values), with the values joined by "|"; an empty
// list means that no member may be called.
struct FarmasiApotikCase {
    const char *query;
    const char *answer;
    QStringList calls;
};

} // namespace

// The order of the values is the member's, not the query's: where the counter is taken, the key's
// own value K2 comes first in the query but last in the call. Empty values, as in "nores=", count
// as present and are passed on.
TEST_F(frmFarmasiApotikTest, EveryKeyCallsItsMemberWithItsValuesInOrder)
{
    const FarmasiApotikCase cases[] = {
        {"cek-konek", FarmasiApotikOk, {}},
        {"cek-konek=1&a=2", FarmasiApotikOk, {}},
        {"cetak-strukresep=K2&nores=SR-1&view=false&user=Dewi",
         Tbo, {"frmCetakBuktiLayananFarmasi.cetakStrukResep(SR-1|false|Dewi|K2)"}},
        {"cetak-strukresep_old=K2&nores=SR-1&view=false&user=Dewi",
         Tbo, {"frmCetakFarmasiApotik.cetakStrukResep(SR-1|false|Dewi)"}},
        {"cetak-struk-retur=K2&nores=RT-1&view=true&user=Dewi",
         Ul, {"frmCetakFarmasiRetur.cetakStrukRetur(RT-1|true|Dewi)"}},
        {"cetak-label-etiket=K2&norec=SR-1&copies=2", Ul, {"frmFarmasiApotik.cetakLabelEtiket(SR-1|2)"}},
        {"cetak-strukresep-ok=K2&nores=SR-1&view=false&user=Dewi",
         Tbo, {"frmCetakBuktiLayananFarmasi.cetakStrukResepOK(SR-1|false|Dewi|K2)"}},
        // The receipts that do not take the counter call without the key's own value;
        // those that do are skipped.
        {"cetak-strukresep_old&nores=SR-1&view=false&user=Dewi",
         Tbo, {"frmCetakFarmasiApotik.cetakStrukResep(SR-1|false|Dewi)"}},
        {"cetak-strukresep&nores=SR-1&view=false&user=Dewi", Tbo, {}},
        // Pairs after the fourth play no part; a value is cut at its next "=".
        {"cetak-strukresep-ok=K=2&nores=SR-1&view=fal=se&user=Dewi&x=5&y=6",
         Tbo, {"frmCetakBuktiLayananFarmasi.cetakStrukResepOK(SR-1|fal|Dewi|K)"}},
        {"cetak-struk-retur=K2&nores=&view=&user=", Ul, {"frmCetakFarmasiRetur.cetakStrukRetur(||)"}},
    };
    for (const FarmasiApotikCase &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(QString::fromUtf8(c.query)), c.answer);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

// A pair without "=", such as "&Dewi", gives no value, so the call is skipped. The answer is the
// same as for a completed call and does not tell whether anything was printed.
TEST_F(frmFarmasiApotikTest, AKeyWithoutAllItsValuesCallsNothingAndIsStillAnswered)
{
    const FarmasiApotikCase cases[] = {
        {"cetak-strukresep=K2&nores=SR-1&view=false", Tbo, {}},
        {"cetak-strukresep=K2&nores=SR-1&view=false&Dewi", Tbo, {}},
        {"cetak-strukresep_old=K2&SR-1&view=false&user=Dewi", Tbo, {}},
        {"cetak-struk-retur=K2&nores=RT-1", Ul, {}},
        {"cetak-label-etiket=K2&norec=SR-1", Ul, {}},
        {"cetak-label-etiket=K2&norec=SR-1&2", Ul, {}},
        {"cetak-label-etiket", Ul, {}},
        {"cetak-strukresep-ok", Tbo, {}},
    };
    for (const FarmasiApotikCase &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(QString::fromUtf8(c.query)), c.answer);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

TEST_F(frmFarmasiApotikTest, AnswersErrorToAKeyItDoesNotKnowExactly)
{
    // Keys are compared whole, so a change of case, a trailing blank or a mere beginning such as
    // "cetak" is unknown. A leading "&" makes the first pair empty, and the key after it is not
    // looked at.
    for (const char *query : {"cetak-strukResep=K2&nores=SR-1&view=false&user=Dewi",
                              "cetak-strukresep-OK=K2&nores=SR-1&view=false&user=Dewi", "Cek-konek", "cek-konek ",
                              "&cek-konek", "cetak-label=K2&norec=SR-1&copies=2", "cetak"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(answer(QString::fromUtf8(query)), FarmasiApotikError);
        EXPECT_TRUE(recorder.calls.isEmpty());
    }
    // An empty query is a case apart: it gets an empty answer instead of the error.
    EXPECT_EQ(answer(QString()), "");
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Blanks are dropped and reading
// stops at the first character that does not fit, so "3 lembar" gives 3, and text without a number
// gives 0. The range is checked after rounding: 32767.5 becomes 32768 and is refused.
TEST_F(frmFarmasiApotikTest, ReadsTheLabelCopiesAsAWhole16BitNumber)
{
    const struct {
        const char *copies;
        const char *read;   // nullptr: the call is skipped
    } cases[] = {
        {"2", "2"},
        {"0", "0"},
        {"1.4", "1"},
        {"1.6", "2"},
        {"2.5", "2"},
        {"3.5", "4"},
        {"-0.5", "0"},
        {"-2.5", "-2"},
        {"-3", "-3"},
        {"+4", "4"},
        {" 1 2 ", "12"},
        {"\t3\n", "3"},
        {"2e1", "20"},
        {"1,5", "1"},
        {"3 lembar", "3"},
        {"dua", "0"},
        {"", "0"},
        // An "&" ends the pair before the value is read, so "&H" never reaches it.
        {"&H1F", "0"},
        {"32767", "32767"},
        {"-32768", "-32768"},
        {"32767.5", nullptr},
        {"32768", nullptr},
        {"40000", nullptr},
        {"-32769", nullptr},
        {"1e9", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.copies);
        // The answer is expected to be the same for refused numbers; only the recorded calls tell
        // the two outcomes apart.
        EXPECT_EQ(answer(QStringLiteral("cetak-label-etiket=K2&norec=SR-1&copies=") + QString::fromUtf8(c.copies)), Ul);
        const QStringList expected =
            c.read ? QStringList{QStringLiteral("%1(SR-1|%2)").arg(QLatin1String(FarmasiApotikLabel), QLatin1String(c.read))}
                   : QStringList{};
        EXPECT_EQ(recorder.calls, expected);
    }
}

TEST_F(frmFarmasiApotikTest, AnswersTheConnectionCheckWhetherOrNotTheDatabaseOpens)
{
    EXPECT_EQ(answer(QStringLiteral("cek-konek")), FarmasiApotikOk);
    // With no settings in the folder the open fails and the operator is told once, yet the answer
    // above is still the Ok one.
    EXPECT_EQ(operatorOfTest.messages.size(), 1);
    EXPECT_FALSE(Koneksi::isOpen());

    TestDatabase database;
    database.writeConnectionSettings(programFolder.path());
    EXPECT_EQ(answer(QStringLiteral("cek-konek")), FarmasiApotikOk);
    // The count has not moved, which shows that the second open succeeded: another failure would
    // have added a message.
    EXPECT_EQ(operatorOfTest.messages.size(), 1);
    // The connection is closed again after the request, even when it opened, so no request leaves
    // one behind for the next.
    EXPECT_FALSE(Koneksi::isOpen());
}
