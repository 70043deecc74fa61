// The radiology bridge through the real program: message files written in the export folder
// (the drive root here) and copied into drop folders of the test.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace {

// Sends print requests to the running program and compares, byte for byte, the radiology messages
// it writes to its export folder and copies to the drop folders. SetUp loads the orders and
// results, makes both drop folders and sets the UID root; a test then names the drop folders in
// the settings table before its requests, or leaves them out as a case of its own. Expected
// messages are maps of file name to bytes, spelled out or built by orderLine and liverResult, and
// set against what messagesIn reads back. The reply stays the usual status even for refused work,
// except where the message itself cannot be written.
const QByteArray RadiologyBridgingPrinting = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";
// Ends in a dot because the accession is appended as it stands: 26121600451 gives
// 1.2.360.98100.7.26121600451 in field 23.
const std::string UidRoot = "1.2.360.98100.7.";

// A radiology order of three lines entered out of time order (RO2612160045, 12 characters),
// an order with a short number, no registration, room or doctor and a product without a
// product type, an order whose stored number would climb out of the folder, and a service
// line with two results (the second without date) and one with a single result.
const char *const RadiologyBridgingRadiology = R"SQL(
INSERT INTO jeniskelamin_m (id, jeniskelamin, kodeexternal) VALUES (98101, 'Perempuan', 'F');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir) VALUES
  (98102, '00098102', 'NY. SITI AMINAH BINTI ABDULLAH SYAHPUTRA', 98101, '1975-03-09');
INSERT INTO pegawai_m (id, namalengkap) VALUES (98103, 'dr. Hendra Wijaya, Sp.Rad'), (98104, 'dr. Ratna Sari Dewi, Sp.Rad(K)');
INSERT INTO departemen_m (id, namadepartemen) VALUES (98105, 'Instalasi Radiologi');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (98106, 'Radiologi', 98105);
INSERT INTO jenisproduk_m (id, jenisproduk, namaexternal) VALUES (98107, 'Radiologi Konvensional', 'CR');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (98108, 'Rontgen', 98107), (98109, 'Lain-lain', NULL);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (98110, 'Thorax PA', 98108), (98111, E'Pedis Dextra\r\nAP | Lateral', 98108), (98112, 'USG Abdomen', 98109);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk) VALUES ('brg7-PD1', '2612160001', 98102);
INSERT INTO strukorder_t (norec, noorder, noregistrasifk, objectruangantujuanfk, objectpegawaiorderfk) VALUES
  ('brg7-SO1', 'RO2612160045', 'brg7-PD1', 98106, 98103),
  ('brg7-SO2', 'RAD12', NULL, NULL, NULL),
  ('brg7-SO3', 'x/../../ev', 'brg7-PD1', 98106, 98103);
INSERT INTO orderpelayanan_t (norec, strukorderfk, objectprodukfk, qtyproduk, tglpelayanan) VALUES
  ('brg7-OP1', 'brg7-SO1', 98111, 1, '2026-12-16 10:15:00'),
  ('brg7-OP2', 'brg7-SO1', 98110, 1, '2026-12-16 09:05:07'),
  ('brg7-OP3', 'brg7-SO1', 98112, 1, '2026-12-16 13:30:59'),
  ('brg7-OP4', 'brg7-SO2', 98112, 1, '2026-12-16 08:00:00'),
  ('brg7-OP5', 'brg7-SO3', 98110, 1, '2026-12-16 08:00:00'),
  ('brg7-OP6', 'brg7-SO3', 98112, 1, '2026-12-16 08:10:00');
INSERT INTO pelayananpasien_t (norec, produkfk, tglpelayanan, strukorderfk) VALUES
  ('brg7-PP1', 98110, '2026-12-16 09:20:00', 'brg7-SO1'),
  ('brg7-PP2', 98112, '2026-12-16 13:40:00', 'brg7-SO1');
INSERT INTO hasilradiologi_t (norec, noregristrasifk, pelayananpasienfk, pegawaifk, tanggal, keterangan) VALUES
  ('brg7-HR1', 'brg7-PD1', 'brg7-PP1', 98104, '2026-12-16 14:05:09', 'Cor tidak membesar.'),
  ('brg7-HR2', 'brg7-PD1', 'brg7-PP1', 98104, NULL, E'Pulmo bersih,\r\ntak tampak infiltrat | kesan normal'),
  ('brg7-HR3', 'brg7-PD1', 'brg7-PP2', 98104, '2026-12-16 15:45:30', 'Hepar dan lien normal.');
)SQL";

// Message files by name, with their bytes.
using Messages = std::map<std::string, std::string>;

// A message line: the numbered fields of count fields between "|", ended by CR LF.
std::string messageLine(int count, const std::map<int, std::string> &fields)
{
    std::vector<std::string> line(count);
    // Field numbers start at 1 and must not exceed count: number 59 lands in line[58]. Fields not
    // listed stay empty.
    for (const auto &[number, text] : fields)
        line[number - 1] = text;
    std::string joined = line.front();
    for (auto field = line.begin() + 1; field != line.end(); ++field)
        joined += '|' + *field;
    return joined + "\r\n";
}

// Patient, doctor and department are fixed to the rows of brg7-SO1, so a message of another order
// has to be spelled out. The accession is the ten characters after RO plus the line's place by
// service time: RO2612160045 and place 1 give 26121600451.
std::string orderLine(const std::string &accession, const std::string &time, const std::string &modality,
                      const std::string &product, const std::string &productName, const std::string &uidRoot)
{
    return messageLine(59, {{1, accession}, {2, time}, {3, "ANY"}, {6, modality}, {7, time}, {8, modality},
                            {9, modality}, {11, product}, {12, productName}, {14, "120"}, {17, product},
                            {18, productName}, {19, productName}, {23, uidRoot + accession}, {26, accession},
                            {27, "98103"}, {31, "dr. Hendra Wijaya, Sp.Rad"}, {32, "Instalasi Radiologi"},
                            {42, "NY. SITI AMINAH BINTI ABDULLAH SYAHPUTRA"}, {43, "00098102"}, {46, "19750309"},
                            {47, "F"}});
}

// The one dated result of service line brg7-PP2.
std::string liverResult(const std::string &accession)
{
    // The accession must come in already cut to the length the program uses. The time is that of
    // row brg7-HR3, 15:45:30, and stands both in field 2 and after the doctor's name.
    return accession + "|20261216154530|ANY|" + accession
        + "|00098102|240|||||98112|||||98104|dr. Ratna Sari Dewi, Sp.Rad(K)|20261216154530|||||Hepar dan lien normal.|\r\n";
}

class RadiologyBridging : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        givenRows(QString::fromUtf8(RadiologyBridgingRadiology));
        // The folders must exist before a request, since the program does not copy into a missing
        // one. A failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(QDir().mkpath(orders) && QDir().mkpath(results));
        setAppSetting(QStringLiteral("PACS"), QStringLiteral("StudyUidRoot"), QString::fromStdString(UidRoot));
    }

    // Row 1223 holds the order folder, row 1224 the result folder. SetUp does not call this, so a
    // test can start with neither row or with odd texts in them.
    void givenDropFolders(const QString &orderFolder, const QString &resultFolder) const
    {
        givenRows(QStringLiteral("INSERT INTO settingdatafixed_m (id, nilaifield) VALUES (1223, '%1'), (1224, '%2');")
                      .arg(orderFolder, resultFolder));
    }

    // The files of a folder named like the messages, with their bytes.
    static Messages messagesIn(const QString &folder)
    {
        Messages messages;
        const QDir dir(folder);
        // Files with other names are left out, so the drive root may hold more than messages. A
        // folder that does not exist lists as empty too.
        for (const QString &name : dir.entryList({QStringLiteral("ORD*"), QStringLiteral("RES*")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            // Opened without text mode, so CR LF is compared as written. A file that cannot be
            // opened keeps its entry with a marker text and so cannot pass for a missing one.
            messages[name.toStdString()] = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
        }
        return messages;
    }
    Messages localMessages() const { return messagesIn(program.driveRoot()); }

    // Polls, because the text may reach the test later than the HTTP reply. A missing text costs
    // the full wait and then fails without ending the test.
    void expectOutput(const QString &text)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.output().contains(text); }, Patience::UntilHungMs))
            << "no \"" << text.toStdString() << "\" in: " << program.output().toStdString();
    }

    const QString orders = QDir(program.root()).filePath(QStringLiteral("pacs/order"));
    const QString results = QDir(program.root()).filePath(QStringLiteral("pacs/result"));
};

} // namespace

TEST_F(RadiologyBridging, WritesOneOrderMessagePerLineInServiceTimeOrderAndCopiesEach)
{
    givenDropFolders(orders, results);
    // A copy replaces a message of the same name left in the drop folder.
    program.writeFile(QStringLiteral("pacs/order/ORD26121600451.txt"), "an older message\r\n");

    const std::string first =
        "26121600451|20261216090507|ANY|||CR|20261216090507|CR|CR||98110|Thorax PA||120|||98110|Thorax PA|Thorax PA|||"
        "|1.2.360.98100.7.26121600451|||26121600451|98103||||dr. Hendra Wijaya, Sp.Rad|Instalasi Radiologi|||||||||"
        "|NY. SITI AMINAH BINTI ABDULLAH SYAHPUTRA|00098102|||19750309|F||||||||||||\r\n";
    // The second product name carries CR LF and a bar and is expected unescaped, so that message
    // cannot be split by counting bars.
    const Messages expected{
        {"ORD26121600451.txt", first},
        {"ORD26121600452.txt",
         orderLine("26121600452", "20261216101500", "CR", "98111", "Pedis Dextra\r\nAP | Lateral", UidRoot)},
        {"ORD26121600453.txt",
         orderLine("26121600453", "20261216133059", "DX", "98112", "USG Abdomen", UidRoot)},
    };
    // Holds the helper to the spelled-out text, so that a misplaced field in it shows here.
    EXPECT_EQ(first, orderLine("26121600451", "20261216090507", "CR", "98110", "Thorax PA", UidRoot));

    EXPECT_EQ(request("/printvb/bridging?cetak-pacs-order=1&jenis=order&id=brg7-SO1&x=1"), RadiologyBridgingPrinting);
    EXPECT_EQ(localMessages(), expected);
    EXPECT_EQ(messagesIn(orders), expected);
    EXPECT_EQ(messagesIn(results), Messages{});
}

TEST_F(RadiologyBridging, AShortNumberIsUsedWholeAndNullValuesLeaveTheirFieldsEmpty)
{
    givenDropFolders(orders, results);
    // Replaces the root set in SetUp; field 23 is then expected to hold RAD121 alone.
    setAppSetting(QStringLiteral("PACS"), QStringLiteral("StudyUidRoot"), QString());

    EXPECT_EQ(request("/printvb/bridging?cetak-pacs-order=1&jenis=order&id=brg7-SO2&x=1"), RadiologyBridgingPrinting);
    const Messages expected{{"ORDRAD121.txt",
                             "RAD121|20261216080000|ANY|||DX|20261216080000|DX|DX||98112|USG Abdomen||120|||98112|"
                             "USG Abdomen|USG Abdomen||||RAD121|||RAD121|||||||||||||||||||||||||||||||||\r\n"}};
    EXPECT_EQ(localMessages(), expected);
    EXPECT_EQ(messagesIn(orders), expected);
}

// The number x/../../ev has exactly ten characters, so cutting it to ten would leave the climb
// intact. Put into a path it gives pacs/order/ORDx/../../ev1.txt, that is pacs/ev1.txt, which is
// why the folders above are searched as well.
TEST_F(RadiologyBridging, AStoredNumberThatMakesNoFileNameWritesNoMessageForItsLines)
{
    givenDropFolders(orders, results);
    const QString parent = QDir(program.root()).filePath(QStringLiteral("pacs"));

    EXPECT_EQ(request("/printvb/bridging?cetak-pacs-order=1&jenis=order&id=brg7-SO3&x=1"), RadiologyBridgingPrinting);
    // The lines are refused one by one: the second is still reported after the first.
    expectOutput(QStringLiteral("order line brg7-OP5: its order number makes no file name"));
    expectOutput(QStringLiteral("order line brg7-OP6: its order number makes no file name"));
    EXPECT_EQ(localMessages(), Messages{});
    EXPECT_EQ(messagesIn(orders), Messages{});
    EXPECT_EQ(QDir(parent).entryList(QDir::Files), QStringList{});
    EXPECT_EQ(QDir(program.root()).entryList({QStringLiteral("ev*")}, QDir::Files), QStringList{});
}

// The accession comes from acc in the request: RO261216004512 has 14 characters, so the first
// three go and the file is RES61216004512.txt, while 1 and 871 are used whole.
TEST_F(RadiologyBridging, WritesTheResultsOfAServiceLineUnderTheLast11CharactersOfItsAccession)
{
    givenDropFolders(orders, results);
    const std::string undated = "1||ANY|1|00098102|240|||||98110|||||98104|dr. Ratna Sari Dewi, Sp.Rad(K)||||||"
                               "Pulmo bersih,\r\ntak tampak infiltrat | kesan normal|\r\n";
    // The last two cases use the order key. The kind is compared with its case, so ORDER is
    // handled as a result request with accession 0, while order looks for an order under the
    // service line's id, finds none and writes nothing.
    const struct {
        const char *name;
        const char *target;
        Messages written; // in the export folder and the result folder alike
    } cases[] = {
        // Both rows write and copy RES1.txt: the second one, without date, is what stays.
        {"two rows", "/printvb/bridging?cetak-pacs-report=1&a=x&id=brg7-PP1&acc=1", {{"RES1.txt", undated}}},
        {"14 characters", "/printvb/bridging?cetak-pacs-report=1&a=x&id=brg7-PP2&acc=RO261216004512",
         {{"RES61216004512.txt", liverResult("61216004512")}}},
        {"3 characters", "/printvb/bridging?cetak-pacs-report=1&a=x&id=brg7-PP2&acc=871",
         {{"RES871.txt", liverResult("871")}}},
        {"a kind other than order", "/printvb/bridging?cetak-pacs-order=1&jenis=ORDER&id=brg7-PP2&x=1",
         {{"RES0.txt", liverResult("0")}}},
        {"an order key of no order", "/printvb/bridging?cetak-pacs-order=1&jenis=order&id=brg7-PP2&x=1", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison covers whole folders, so a file left by the case before would count as
        // written by this one.
        for (const QString &folder : {program.driveRoot(), results}) {
            for (const QString &name : QDir(folder).entryList({QStringLiteral("RES*")}, QDir::Files))
                QFile::remove(QDir(folder).filePath(name));
        }
        EXPECT_EQ(request(c.target), RadiologyBridgingPrinting);
        EXPECT_EQ(localMessages(), c.written);
        EXPECT_EQ(messagesIn(results), c.written);
        EXPECT_EQ(messagesIn(orders), Messages{});
    }
}

TEST_F(RadiologyBridging, AnAccessionThatIsNoPlainFileNameWritesNothing)
{
    givenDropFolders(orders, results);
    // %2F decodes to a slash, %5C to a backslash, %3A to a colon, %0D to a carriage return. The
    // ten characters of ../../1234 fit within the 11 that are kept, so cutting alone would not
    // remove the climb.
    const char *const refused[] = {"..%2F..%2F1234", "ab%5C1", "C%3A1", "12..34", "1%0D2", "%01"};
    for (const char *accession : refused) {
        SCOPED_TRACE(accession);
        EXPECT_EQ(request(QByteArray("/printvb/bridging?cetak-pacs-report=1&a=x&id=brg7-PP2&acc=") + accession), RadiologyBridgingPrinting);
        EXPECT_EQ(localMessages(), Messages{});
        EXPECT_EQ(messagesIn(results), Messages{});
    }
    // A "/" sent as it stands arrives as "\".
    EXPECT_EQ(request("/printvb/bridging?cetak-pacs-report=1&a=x&id=brg7-PP2&acc=../../1"), RadiologyBridgingPrinting);
    EXPECT_EQ(localMessages(), Messages{});
    expectOutput(QStringLiteral("the accession is no plain file name"));
}

// Writing and copying are decided apart: with neither row nothing is written, but once a row
// exists the message stays in the export folder even if the order folder is missing or refused.
TEST_F(RadiologyBridging, DropFoldersDecideWhatIsWrittenAndWhereItIsCopied)
{
    const QByteArray order = "/printvb/bridging?cetak-pacs-order=1&jenis=order&id=brg7-SO2&x=1";
    const std::string message = "ORDRAD121.txt";

    // Neither row: nothing at all.
    EXPECT_EQ(request(order), RadiologyBridgingPrinting);
    EXPECT_EQ(localMessages(), Messages{});

    // The text pacs/order/../order leads back to the order folder, so a copy made through it would
    // show up there; it is refused all the same. The folder gone is not refused for its text but
    // fails at the copy, with another complaint.
    const struct {
        const char *name;
        const char *rows;
        const char *complaint;
    } cases[] = {
        {"the order row missing", "(1224, '%2')", "drop folder \"\" refused"},
        {"an empty folder text", "(1223, ''), (1224, '%2')", "drop folder \"\" refused"},
        {"a relative folder text", "(1223, 'pacs/order'), (1224, '%2')", "drop folder \"pacs/order\" refused"},
        {"a folder text climbing out", "(1223, '%1/../order'), (1224, '%2')", "/../order\" refused"},
        {"a folder that is not there", "(1223, '%1/gone'), (1224, '%2')", "is not copied into"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The same ids are inserted for each case, so the rows of the case before go first.
        givenRows(QStringLiteral("DELETE FROM settingdatafixed_m; INSERT INTO settingdatafixed_m (id, nilaifield) VALUES ")
                  + QString::fromLatin1(c.rows).arg(orders, results) + u';');
        // Removed so that the count below proves a file written by this request.
        QFile::remove(QDir(program.driveRoot()).filePath(QString::fromStdString(message)));
        EXPECT_EQ(request(order), RadiologyBridgingPrinting);
        EXPECT_EQ(localMessages().count(message), 1u);
        EXPECT_EQ(messagesIn(orders), Messages{});
        expectOutput(QString::fromUtf8(c.complaint));
    }
}

TEST_F(RadiologyBridging, AMessageThatCannotBeWrittenEndsTheRequestWithAnEmptyBody)
{
    givenDropFolders(orders, results);
    // The test never makes this folder, so the export file cannot be written, and without it
    // nothing is copied either.
    setAppSetting(QStringLiteral("Ekspor"), QStringLiteral("Folder"), QDir(program.root()).filePath(QStringLiteral("nowhere")));

    EXPECT_EQ(request("/printvb/bridging?cetak-pacs-order=1&jenis=order&id=brg7-SO1&x=1"), "");
    EXPECT_EQ(messagesIn(orders), Messages{});
    // The connection was left open; the next request still works.
    EXPECT_EQ(request("/printvb/bridging?cek-konek=1&a&b&c"), R"({"Status":"Ok!!"})");
}
