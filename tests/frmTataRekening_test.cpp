/*
 * Tests what frmTataRekening::TataRekening answers to a query and that it leaves the shared
 * database connection open or closed as it was. A ScriptedOperator confirms in both tests that no
 * message appears.
 */
#include "modules/kasir/frmTataRekening.h"
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(frmTataRekening, AnswersOnlyAnUnknownKeyOfAQueryOfTwoPairs)
{
    ScriptedOperator op;
    // Only a query of exactly two parts with a key other than "cetak" gets the error body.
    // "lain=1&" counts as two, since the empty part after "&" is one; "lain=1" is a single part
    // and gets nothing.
    const struct {
        const char *query;
        const char *body;
    } cases[] = {
        {"cetak=1&noregistrasi=2403010001", ""},
        {"cetak&x", ""},
        {"cetak=1&x=2&y=3", ""},
        {"Cetak=1&x=2", R"({"Status":"Error"})"},
        {"cetak-rincian=1&x=2", R"({"Status":"Error"})"},
        {"cetak =1&x", R"({"Status":"Error"})"},
        {"lain=1&", R"({"Status":"Error"})"},
        {"cetak=1", ""},
        {"lain=1", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(frmTataRekening::TataRekening(QString::fromUtf8(c.query)).toStdString(), c.body);
    }
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST(frmTataRekening, LeavesTheSharedConnectionAsItFindsIt)
{
    QTemporaryDir programFolder;
    TestDatabase database;
    ScriptedOperator op;
    ProgramPaths::setAppDir(programFolder.path());
    database.writeConnectionSettings(programFolder.path());

    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        if (open)
            Koneksi::OpenConnection();
        ASSERT_EQ(Koneksi::isOpen(), open);
        for (const char *query : {"cetak=1&x=2", "lain=1&x=2", "cetak=1"})
            frmTataRekening::TataRekening(QString::fromUtf8(query));
        EXPECT_EQ(Koneksi::isOpen(), open);
        // Closing here lets the second round start with a closed connection, as its ASSERT
        // demands.
        Koneksi::closeConnection();
    }
    EXPECT_TRUE(op.messages.isEmpty());
}
