/*
 * Checks how the logistics endpoint turns a query into a member call and an answer. The first
 * fixture dispatches with a recorder in place of the real members, so a query's effect is read
 * from two things: the returned JSON text and the list of recorded calls. A table of keys drives
 * the broad tests, and single queries cover the label key, the splitting rules and the empty
 * query. The second fixture runs the real upload member through frmLogistik::Logistik, with a
 * scripted operator supplying the file choice and collecting the message boxes.
 */
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/logistik/frmLogistik.h"
#include "tests/support/KeyTableQuery.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace KeyTableQuery;

namespace {

const std::string LogistikOk = status("Ok!!");
const std::string LogistikError = status("Error");
// These two answers share their status and differ only in "by", so comparing the whole text also
// proves which of the two a key gives.
const std::string LogistikTbo = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
const std::string LogistikUl = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";

// One expected row. A null member means that no recorded call is expected for the key. Positions
// count from 0, where 0 is the value of the key's own pair, so {1, 2} skips that value and passes
// the next two.
struct Key {
    const char *key;
    const char *member;
    QList<int> positions;
    std::string answer;
};

// The 22 keys in the order they are compared, with the positions of the values each
// member takes in parameter order.
const Key LogistikKeys[] = {
    {"cek-konek", nullptr, {}, LogistikOk},
    {"cetak-rincian-penerimaan", "frmCetakBuktiPenerimaanBarang.Cetak", {1, 2, 3}, LogistikTbo},
    {"cetak-bukti-penerimaan", "frmCetakBuktiPenerimaanBarang2.Cetak", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, LogistikTbo},
    {"cetak-bukti-pengeluaran", "frmCetakBuktiPengeluaranBarang.Cetak", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, LogistikTbo},
    {"cetak-bukti-order", "frmCetakBuktiOrderBarang.Cetak", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, LogistikTbo},
    {"cetak-rekap-pengeluaran", "frmCetakRekapPengeluaranBarang.Cetak", {1, 2, 3, 4}, LogistikTbo},
    {"cetak-rekap-penerimaan", "frmCetakRekapPenerimaanBarang.Cetak", {1, 2, 3, 4}, LogistikTbo},
    {"cetak-struk-retur", "frmCetakFarmasiRetur.cetakStrukRetur", {1, 2, 3}, LogistikUl},
    {"cetak-stokopname", "frmCetakStokOpname.Cetak", {1, 2, 3, 4, 5}, LogistikTbo},
    {"cetak-SPPB", "frmCetakSPPB.Cetak", {1, 2}, LogistikTbo},
    {"cetak-usulanpermintaanbarang", "frmCetakUsulanPermintaanBarang.Cetak", {1, 2}, LogistikTbo},
    {"cetak-rekap-amprahan", "frmCetakRekapAmprah.Cetak", {1, 2, 3, 4}, LogistikTbo},
    {"upload-file-so", "frmLogistik.uploadFileSo", {}, LogistikTbo},
    {"cetak-usulanpelaksanaankegiatan", "frmCetakUsulanPelaksanaanKegiatan.Cetak", {1, 2}, LogistikTbo},
    {"cetak-hps", "frmCetakHargaPerkiraanSendiri.Cetak", {1, 2}, LogistikTbo},
    {"cetak-riwayatpersediaan", "frmCetakRiwayatPenerimaandanPengeluaran.Cetak", {1, 2, 3, 4, 5}, LogistikTbo},
    {"cetak-spk", "frmCetakSPK.Cetak", {1, 2}, LogistikTbo},
    {"cetak-rekappersediaan", "frmCetakLaporanPersediaan.Cetak", {1, 2, 3, 4, 5}, LogistikTbo},
    {"cetak-stokruangan", "frmCetakStokRuangan.Cetak", {1, 2, 3}, LogistikTbo},
    {"cetak-stokopname2", "frmCetakStokOpnameRev.Cetak", {1, 2, 3, 4, 5}, LogistikTbo},
    {"cetak-daftar-pengeluaran-barang", "frmCetakDaftarPengeluaranBarang.Cetak", {1, 2, 3, 4, 5, 6, 7}, LogistikTbo},
};

// The recorder replaces the members here, so no report is printed. The calls list holds the calls
// of the latest query alone, which is why the tests can compare it whole after each answer.
class frmLogistikTest : public ::testing::Test {
protected:
    // The program folder is a new temporary directory without settings, so the result does not
    // depend on the machine the test runs on.
    void SetUp() override { ProgramPaths::setAppDir(programFolder.path()); }

    std::string answer(const QString &query) { return answerOf(frmLogistik::endpoint(), query, calls); }

    QTemporaryDir programFolder;
    QStringList calls;
};

// Builds the list to compare with the recorded calls. For cetak-spk with positions {1, 2} it is
// the single entry frmCetakSPK.Cetak(v1|v2).
QStringList expectedCall(const Key &key)
{
    return key.member ? QStringList{callOf(key.member, key.positions)} : QStringList{};
}

} // namespace

TEST_F(frmLogistikTest, EveryKeyCallsItsMemberWithItsValuesInOrder)
{
    for (const Key &key : LogistikKeys) {
        SCOPED_TRACE(key.key);
        // Twelve pairs give positions 0 to 11, just enough for cetak-bukti-order, which reads the
        // most values. For the other keys the surplus pairs must change nothing.
        EXPECT_EQ(answer(queryOf(key.key, 12)), key.answer);
        EXPECT_EQ(calls, expectedCall(key));
    }
    // The labels take the copies from value 2.
    EXPECT_EQ(answer("cetak-label-etiket=v0&n1=v1&n2=2.5"), LogistikUl);
    // This key is tested apart from the table because its second argument is not the text as sent:
    // 2.5 reaches the member as 2.
    EXPECT_EQ(calls, QStringList{"frmLogistik.cetakLabelEtiket(v1|2)"});
}

TEST_F(frmLogistikTest, AnswersErrorToAKeyItDoesNotKnowExactly)
{
    // The spellings differ from real keys by letter case, a trailing space, a leading "&" that
    // leaves the first part empty, or a missing ending. A key added to the endpoint must not make
    // one of them match.
    for (const char *query : {"Cek-konek", "cek-konek ", "cetak-spk =v0&n1=v1&n2=v2", "CETAK-SPK=v0&n1=v1&n2=v2",
                              "cetak-sppb=v0&n1=v1&n2=v2", "Upload-file-so", "&cek-konek", "cetak"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(answer(QString::fromUtf8(query)), LogistikError);
        EXPECT_TRUE(calls.isEmpty());
    }
}

TEST_F(frmLogistikTest, AMissingOrBareValueSkipsOnlyTheCallThatNeedsIt)
{
    for (const Key &key : LogistikKeys) {
        // Without positions there is no value to leave out, so cek-konek and upload-file-so do not
        // belong in this test.
        if (key.positions.isEmpty())
            continue;
        // Positions are listed in ascending order, so the last one is also the highest and decides
        // how many pairs the key needs.
        const int last = key.positions.last();
        SCOPED_TRACE(key.key);
        // The second argument counts pairs, the key's own included. For cetak-spk last is 2, so
        // the query holds positions 0 and 1 and lacks position 2.
        EXPECT_EQ(answer(queryOf(key.key, last)), key.answer);
        EXPECT_TRUE(calls.isEmpty());
        // Now the pair at the last position is present but has no "=", which must count as missing
        // and not as an empty value.
        EXPECT_EQ(answer(queryOf(key.key, last + 1, last)), key.answer);
        EXPECT_TRUE(calls.isEmpty());
        // The same number of pairs with every "=" in place does make the call. This shows that the
        // two silent cases above come from the one value and not from the key.
        EXPECT_EQ(answer(queryOf(key.key, last + 1)), key.answer);
        EXPECT_EQ(calls, expectedCall(key));
    }
    // The label key follows the same rule: its third part, "2", has no "=" and so gives no number
    // of copies.
    EXPECT_EQ(answer("cetak-label-etiket=v0&n1=v1&2"), LogistikUl);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(frmLogistikTest, AValueEndsAtItsNextEqualsSignAndPairsAfterTheTwelfthPlayNoPart)
{
    // In "n1=SPK=01=2" the value is the text between the first and the second "=", so SPK is
    // passed and "01=2" is dropped. In the same way "false=true" gives false.
    EXPECT_EQ(answer("cetak-spk=x&n1=SPK=01=2&n2=false=true"), LogistikTbo);
    EXPECT_EQ(calls, QStringList{"frmCetakSPK.Cetak(SPK|false)"});
    // The twelve pairs end at n11. The two added ones include "n13" without its "=", which would
    // suppress the call if it were read as a needed value.
    EXPECT_EQ(answer(queryOf("cetak-bukti-order", 12) + "&n12=v12&n13"), LogistikTbo);
    // Index 4 is the cetak-bukti-order row, so a row inserted above it in the table means changing
    // this number.
    EXPECT_EQ(calls, expectedCall(LogistikKeys[4]));
}

TEST_F(frmLogistikTest, AnEmptyQueryAnswersNothingAndLeavesTheConnectionClosed)
{
    // Must exist before the dispatch, because it collects the message that the failed open
    // produces.
    ScriptedOperator operatorOfTest;
    MemberRecorder recorder;
    // Dispatches directly, with its own recorder, to compare the raw bytes. An empty QByteArray
    // equals a null one, so this only says that the answer has no text.
    EXPECT_EQ(frmLogistik::endpoint().withInvoker(recorder.invoker()).dispatch(QString()), QByteArray());
    // Without settings the open is tried and fails, telling the operator.
    EXPECT_EQ(operatorOfTest.messages.size(), 1);
    EXPECT_FALSE(Koneksi::isOpen());
    EXPECT_TRUE(recorder.calls.isEmpty());
}

// Runs the real member, so each request also tries to open the connection. With no settings in the
// folder that fails and leaves one message ahead of the upload's own boxes.
class UploadFileSo : public ::testing::Test {
protected:
    void SetUp() override { ProgramPaths::setAppDir(folder.path()); }

    // Returns the path of a file holding exactly these bytes. The local QFile closes when the
    // function returns, so the content is on disk before the endpoint reads it. The name is fixed,
    // so a second call in one test overwrites the first file.
    QString fileWith(const QByteArray &content)
    {
        const QString path = folder.filePath("stok.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The texts of the boxes shown after the connection's own message.
    QStringList boxes() const
    {
        QStringList texts;
        // Skips the first message, which is right only if the list covers a single request. Clear
        // the messages before sending another one.
        for (const Operator::Message &message : operatorOfTest.messages.mid(1)) {
            EXPECT_EQ(message.title, QString());
            EXPECT_EQ(message.buttons, Operator::Buttons::Ok);
            texts << message.text;
        }
        return texts;
    }

    QTemporaryDir folder;
    ScriptedOperator operatorOfTest;
};

TEST_F(UploadFileSo, ShowsEachItemOfTheChosenFileInFileOrderThenAnswers)
{
    // Covers the splitting rules in one file: the space after a comma is dropped, "\r\n" and "\n"
    // both end a line, and the comma inside the quotes stays part of "Infus, RL".
    operatorOfTest.fileNames << fileWith("BRG-001, Kasa steril\r\n\"Infus, RL\",12\n");
    EXPECT_EQ(frmLogistik::Logistik("upload-file-so").toStdString(), LogistikTbo);
    // The extra parentheses keep the preprocessor from reading the commas in the braces as
    // separate macro arguments.
    EXPECT_EQ(boxes(), (QStringList{"BRG-001", "Kasa steril", "Infus, RL", "12"}));
    // Stops the test here if no dialog was requested, since first() must not be called on an empty
    // list.
    ASSERT_EQ(operatorOfTest.fileRequests.size(), 1);
    const Operator::FileRequest &request = operatorOfTest.fileRequests.first();
    EXPECT_EQ(request.title, "Select File");
    EXPECT_EQ(request.filter, "Apps (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_EQ(request.defaultExtension, "txt");
    EXPECT_EQ(operatorOfTest.shownTitles, QStringList{"Logistik"});
}

TEST_F(UploadFileSo, ACancelledDialogShowsNothingAndAFileThatDoesNotOpenSaysWhy)
{
    // No file name has been queued, which the scripted operator treats as a cancelled dialog.
    EXPECT_EQ(frmLogistik::Logistik("upload-file-so").toStdString(), LogistikTbo);
    EXPECT_EQ(boxes(), QStringList());

    // The second request reports the connection again, so the list must start empty for boxes() to
    // skip the right message.
    operatorOfTest.messages.clear();
    const QString missing = folder.filePath("tidak-ada.txt");
    operatorOfTest.fileNames << missing;
    EXPECT_EQ(frmLogistik::Logistik("upload-file-so").toStdString(), LogistikTbo);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    // Only the path and the colon are fixed. The reason after them is left open and printed if the
    // check fails.
    EXPECT_TRUE(shown.first().startsWith(missing + ": ")) << shown.first().toStdString();
}
