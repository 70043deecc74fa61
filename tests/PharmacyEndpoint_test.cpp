/*
 * Sends query strings straight to the two pharmacy endpoints and looks at what they leave behind.
 * Both have the same signature, so one table of function pointers takes them through the same
 * checks. The state they share is the program's database connection, which each request must leave
 * closed. A member's failure must reach standard error as one detailed line, while the caller
 * still gets the ordinary status.
 */
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/farmasi/FormFarmasi.h"
#include "modules/farmasi/frmFarmasiApotik.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Dispatch = QByteArray (*)(const RequestQuery &);

const struct {
    const char *endpoint;
    Dispatch dispatch;
} Endpoints[] = {
    {"farmasi", &FormFarmasi::Farmasi},
    {"farmasiApotik", &frmFarmasiApotik::farmasiApotik},
};

} // namespace

// Each endpoint gets four queries, among them an empty one, and each query is sent once with the
// connection open and once with it closed.
TEST(PharmacyEndpoint, EveryRequestLeavesTheSharedConnectionClosed)
{
    QTemporaryDir programFolder;
    TestDatabase database;
    ScriptedOperator operatorOfTest;
    ProgramPaths::setAppDir(programFolder.path());
    database.writeConnectionSettings(programFolder.path());

    for (const auto &endpoint : Endpoints) {
        for (const char *query :
             {"cek-konek", "cetak-LabelFarmasi=R1&view=false", "cetak-label-etiket=x&n=R1&c=2", ""}) {
            for (const bool openBefore : {true, false}) {
                SCOPED_TRACE(std::string(endpoint.endpoint) + " " + query + (openBefore ? " open" : " closed"));
                if (openBefore)
                    Koneksi::OpenConnection();
                // In the closed round nothing here closes the connection; it relies on the request
                // before it having done so. A wrong starting state ends the test, as the later
                // results would mean nothing.
                ASSERT_EQ(Koneksi::isOpen(), openBefore);
                endpoint.dispatch(QString::fromUtf8(query));
                EXPECT_FALSE(Koneksi::isOpen());
            }
        }
    }
    EXPECT_TRUE(operatorOfTest.messages.isEmpty());
}

// No connection settings are written, so the second case fails for want of a database. The line
// shows the values as the member got them: copies=3.5 appears as "4", and an empty value as a pair
// of quotes.
TEST(PharmacyEndpoint, AFailingMemberIsWrittenWithTheEndpointTheKeyAndItsValues)
{
    QTemporaryDir programFolder;
    ScriptedOperator operatorOfTest;
    ProgramPaths::setAppDir(programFolder.path());
    const struct {
        Dispatch dispatch;
        const char *query;
        const char *answer;
        const char *line;
    } cases[] = {
        {&FormFarmasi::Farmasi, "cetak-LabelFarmasiAdmin=&view=false", R"({"Status":"Cetak Label Farmasi"})",
         "farmasi: cetak-LabelFarmasiAdmin: frmCetakLabelFarmasiAdmin.CetakLabelFarmasi: "
         "no prescription record number; values \"\", \"false\"\n"},
        {&frmFarmasiApotik::farmasiApotik, "cetak-label-etiket=K2&norec=SR-1&copies=3.5",
         R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})",
         // Without a database the label query fails.
         "farmasiApotik: cetak-label-etiket: frmFarmasiApotik.cetakLabelEtiket: "
         "The database connection is closed; values \"SR-1\", \"4\"\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        testing::internal::CaptureStderr();
        const QByteArray answer = c.dispatch(QString::fromUtf8(c.query));
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer.toStdString(), c.answer);
        // Searched for instead of compared whole, so other output on standard error does not
        // matter.
        EXPECT_NE(written.find(c.line), std::string::npos) << written;
    }
}
