// The label sender called in this process, as both label endpoints call it: what it
// leaves of the process's printers and what a failing query sends.
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "printing/output/LabelEtiketSender.h"
#include "printing/output/PlainTextPrinter.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"
#include "text/Failure.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char *const LabelEtiketSenderFixture = R"(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-001', 'Siti');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk) VALUES ('pd1', 'REG-001', 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk) VALUES ('apd1', 'pd1');
INSERT INTO strukresep_t (norec, pasienfk, noresep) VALUES ('sr1', 'apd1', 'RSP-1');
INSERT INTO produk_m (id, namaproduk) VALUES (601, 'Paracetamol');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, strukresepfk, aturanpakai) VALUES
  ('pp-1', 'apd1', 601, 'sr1', '3x1');
)";

class LabelEtiketSenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramPaths::setAppDir(folder.path());
        ProgramPaths::setDriveRoot(folder.path());
        database.writeConnectionSettings(folder.path());
        database.execute(QString::fromUtf8(LabelEtiketSenderFixture));
        WriteSetting("Setting.ini", "Printer", LabelEtiketSender::PrinterKey, "file:" + labels);
    }
    void TearDown() override { Koneksi::closeConnection(); }

    qsizetype labelFiles() const { return QDir(labels).entryList(QDir::Files).size(); }

    QTemporaryDir folder;
    const QString labels = folder.filePath("labels");
    TestDatabase database;
    ScriptedOperator operatorOfTest;
};

} // namespace

// A label sender that chose its printer as the plain-text printer would send the next
// queue ticket or patient card to the label printer.
TEST_F(LabelEtiketSenderTest, LeavesThePlainTextPrinterAsItWas)
{
    PlainTextPrinter &plain = PlainTextPrinter::current();
    const QString ticketPrinter = "file:" + folder.filePath("tickets");
    ASSERT_TRUE(plain.chooseByName(ticketPrinter));
    Koneksi::OpenConnection();
    LabelEtiketSender::send("sr1", 2);
    EXPECT_EQ(labelFiles(), 2);
    EXPECT_EQ(plain.deviceName(), ticketPrinter);
    EXPECT_FALSE(plain.hasPendingOutput());
    EXPECT_FALSE(QDir(folder.filePath("tickets")).exists());
}

TEST_F(LabelEtiketSenderTest, AQueryThatFailsSendsNothing)
{
    // The connection is closed, as after a failed open.
    EXPECT_THROW(LabelEtiketSender::send("sr1", 1), Failure);
    EXPECT_EQ(labelFiles(), 0);
    EXPECT_TRUE(operatorOfTest.messages.isEmpty());
}
