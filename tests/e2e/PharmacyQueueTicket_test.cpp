// The pharmacy queue ticket of a prescription, asked over HTTP as the pharmacy's web
// application asks for it and read back from the printed or previewed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Every request in this file gets this same answer, even one that prints nothing, so the answer
// can't tell success from failure. The tests have to look at the PDFs for that.
const QByteArray PharmacyQueueTicketAnswer = R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})";
const QString PharmacyQueueTicketPrinter = QStringLiteral("AntrianFarmasi");

// Sets up one registration with deliberately misleading neighbours: an older queue entry, a second
// address and a visit to another room. A query that joins or picks the wrong row then shows up as
// a wrong word on the ticket or as a second ticket.
class PharmacyQueueTicket : public DocumentTest {
protected:
    void SetUp() override
    {
        // Registration 2403050001 of Ahmad (two addresses) has two visits; RSP/2403/0001
        // holds a "/" and two queue entries, of which B-12 is the newer.
        givenRows(QStringLiteral(
            "INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L');"
            "INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'BPJS Kesehatan');"
            "INSERT INTO ruangan_m (id, namaruangan) VALUES (31, 'Poli Penyakit Dalam'), (32, 'Laboratorium');"
            "INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna Wulandari, Sp.PD');"
            "INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES"
            " (1, '000101', 'Ahmad Fauzi', '1980-03-02', 1);"
            "INSERT INTO alamat_m (id, nocmfk, alamatlengkap, mobilephone2) VALUES"
            " (2, 1, 'Jl. Kenanga 9', '0899-0000'), (1, 1, 'Jl. Melati 5', '0812-1111-2222');"
            "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk,"
            " objectpegawaifk, objectkelompokpasienlastfk, statuspasien) VALUES"
            " ('p1', '2403050001', 1, '2024-03-05 08:15', 31, 11, 1, 'LAMA');"
            "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, noantrian) VALUES"
            " ('apd2', 'p1', 32, 4), ('apd1', 'p1', 31, 3);"
            "INSERT INTO antrianapotik_t (norec, noresep, jenis, noantri, tglresep) VALUES"
            " ('q1', 'RSP/2403/0001', 'A', 7, '2024-03-05 09:10'), ('q2', 'RSP/2403/0001', 'B', 12, '2024-03-05 09:40'),"
            " ('q3', 'RSP-0002', 'C', 3, '2024-03-05 10:00');"));
        // The same key names the folder that ask() empties and the one it reads back, so all three
        // uses must agree.
        usePrinterFolder(PharmacyQueueTicketPrinter);
        DocumentTest::SetUp();
    }

    // Holds both destinations of one request, so a test can check that the unused one stayed empty
    // as well as that the wanted one was filled.
    struct Output {
        QStringList printed;
        QStringList previewed;
    };

    // Takes the query string after the "?", sends it, and returns the pages found in the printer
    // folder and in the preview folder.
    Output ask(const QByteArray &target)
    {
        // Both folders are emptied first, so the pages returned belong to this request alone and a
        // test may call ask() repeatedly.
        removePdfs(printerFolder(PharmacyQueueTicketPrinter));
        removePdfs(QDir(program.driveRoot()).filePath(QStringLiteral("preview")));
        // EXPECT is needed here because the ASSERT macros return without a value and so can't be
        // used in a function that returns one. The reading goes on after a wrong answer.
        EXPECT_EQ(request("/printvb/farmasi?" + target), PharmacyQueueTicketAnswer) << target.constData();
        return {pagesOf(printedTexts(PharmacyQueueTicketPrinter)), pagesOf(previewTexts())};
    }
};

} // namespace

// Each case must yield exactly one page in one destination. Two queue entries, two visits and two
// addresses would give several pages if a join multiplied the rows.
TEST_F(PharmacyQueueTicket, OneTicketPerRegistrationWithTheNewestQueueNumber)
{
    // The view value picks the destination: "false" prints, while "true" and an empty value both
    // preview.
    const struct {
        const char *target;
        bool printed;
    } cases[] = {
        {"cetak-buktiantrianfarmasi=RSP/2403/0001&noregis=2403050001&view=false", true},
        {"cetak-buktiantrianfarmasi=RSP/2403/0001&noregis=2403050001&view=true", false},
        {"cetak-buktiantrianfarmasi=RSP/2403/0001&noregis=2403050001&view=", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        const Output out = ask(c.target);
        const QStringList &ticket = c.printed ? out.printed : out.previewed;
        EXPECT_TRUE((c.printed ? out.previewed : out.printed).isEmpty());
        // This has to be an ASSERT: first() below needs a list that isn't empty.
        ASSERT_EQ(ticket.size(), 1) << ticket.join(u'\n').toStdString();
        const QString &page = ticket.first();
        // B-12 is jenis "B" joined to noantri 12. Dates turn from 2024-03-05 08:15 into 05-03-2024
        // 08:15, and the sex is the reportdisplay "L", not "Laki-laki". Jl. Melati 5 has the lower
        // id but is inserted second, so insertion order can't produce it by luck.
        for (const char *text : {"B-12", "Ahmad Fauzi", "000101", "2403050001", "05-03-2024 08:15", "02-03-1980", "Jenis Kelamin : L",
                                 "Jl. Melati 5", "0812-1111-2222", "BPJS Kesehatan", "Poli Penyakit Dalam",
                                 "dr. Ratna Wulandari, Sp.PD", "LAMA"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << ": " << page.toStdString();
        // These belong to the rows that must lose: the 09:10 queue entry, older than the one of
        // 09:40, the address with id 2 and the visit in room 32.
        for (const char *text : {"A-7", "Kenanga", "0899", "Laboratorium"})
            EXPECT_FALSE(page.contains(QString::fromLatin1(text))) << text << ": " << page.toStdString();
    }
    // The same registration with another prescription gives that prescription's own number, so the
    // queue entry is found by noresep and not through the patient.
    EXPECT_TRUE(ask("cetak-buktiantrianfarmasi=RSP-0002&noregis=2403050001&view=false").printed.first().contains(
        QStringLiteral("C-3")));
}

// The ticket comes off a roll: a name of three lines, a long address and a doctor with all
// his titles make it longer, and nothing falls off its end.
TEST_F(PharmacyQueueTicket, ALongNameAndAddressLengthenTheTicketAndKeepItsLastLines)
{
    // The order matters, as the insert below picks values by index: 0 is the patient's name, 1 the
    // address, 2 the doctor. The fourth is in none of the inserted rows; it is the ticket's own
    // closing text, which would be the first to drop off a page that is too short.
    const QStringList longValues = {
        QStringLiteral("MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA PRAWIRANEGARA"),
        QStringLiteral("Jl. Jenderal Gatot Subroto Gg. Mawar III No. 127B, RT 012 RW 005, Kel. Sukajadi, Kec. Wenhaven, "
                       "Kota Wenhaven, Jawa Barat"),
        QStringLiteral("Prof. Dr. dr. Raden Bagus Hendrawan Kusumaatmadja, Sp.PD-KGEH, FINASIM, M.Kes."),
        QStringLiteral("Mohon menunggu panggilan petugas farmasi"),
    };
    // The placeholders follow the order of the inserts, not that of the list: %1 takes the doctor
    // (index 2), %2 the name (0) and %3 the address (1).
    givenRows(QStringLiteral("INSERT INTO pegawai_m (id, namalengkap) VALUES (12, '%1');"
                             "INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES"
                             " (2, '0000012345', '%2', '1968-04-17', 1);"
                             "INSERT INTO alamat_m (id, nocmfk, alamatlengkap, mobilephone2) VALUES (3, 2, '%3', '0812-3456-7890');"
                             "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk,"
                             " objectpegawaifk, objectkelompokpasienlastfk, statuspasien) VALUES"
                             " ('p2', '261217000004', 2, '2026-12-17 07:45', 31, 12, 1, 'BARU');"
                             "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, noantrian) VALUES"
                             " ('apd3', 'p2', 31, 1);")
                  .arg(longValues.at(2), longValues.at(0), longValues.at(1)));
    const Output out = ask("cetak-buktiantrianfarmasi=RSP-0002&noregis=261217000004&view=false");
    ASSERT_EQ(out.printed.size(), 1);
    // ask() emptied this folder before its request, so the single PDF here is the ticket just
    // printed. It is opened again because the layout checks need the file itself, not the text in
    // Output.
    const QFileInfoList pdfs = QDir(printerFolder(PharmacyQueueTicketPrinter)).entryInfoList({QStringLiteral("*.pdf")});
    ASSERT_EQ(pdfs.size(), 1);
    const PrintedWords ticket = PrintedWords::of(pdfs.first().filePath());
    ASSERT_EQ(ticket.pages().size(), 1);
    // PDF heights are in points, 72 to the inch, so 110 mm is 110 / 25.4 * 72, about 311.8 points.
    // The long values must push the page beyond that.
    EXPECT_GT(ticket.pages().first().height(), 110 / 25.4 * 72) << "the ticket is longer than the roll's least length";
    // This and the next three checks each get back a list of offending words or values, so an
    // empty list is a pass and the failure message names the culprits.
    EXPECT_TRUE(ticket.outsideThePage().isEmpty()) << ticket.outsideThePage().join(' ').toStdString();
    EXPECT_TRUE(ticket.overlapping().isEmpty()) << ticket.overlapping().join(", ").toStdString();
    EXPECT_TRUE(ticket.cut().isEmpty()) << ticket.cut().join(' ').toStdString();
    EXPECT_TRUE(ticket.notWhole(longValues).isEmpty()) << ticket.notWhole(longValues).join(" / ").toStdString();
    // The text is joined into one line before the search, since a long value wraps on the ticket
    // and would not be found across its line breaks.
    for (const QString &whole : longValues + QStringList{QStringLiteral("0000012345"), QStringLiteral("261217000004"),
                                                         QStringLiteral("Status : BARU")})
        EXPECT_TRUE(oneLine(ticket.text()).contains(whole)) << whole.toStdString() << ": " << ticket.text().toStdString();
}

// Both halves are required: a queue entry for the prescription and a registration. If either is
// missing, neither folder may receive a PDF, whatever view says.
TEST_F(PharmacyQueueTicket, NoQueueEntryOrNoRegistrationPrintsAndShowsNothing)
{
    // In turn: an unknown prescription printed and previewed, an empty prescription, an unknown
    // registration, and an empty registration.
    const char *targets[] = {
        "cetak-buktiantrianfarmasi=RSP-9999&noregis=2403050001&view=false",
        "cetak-buktiantrianfarmasi=RSP-9999&noregis=2403050001&view=true",
        "cetak-buktiantrianfarmasi=&noregis=2403050001&view=false",
        "cetak-buktiantrianfarmasi=RSP-0002&noregis=2499999999&view=false",
        "cetak-buktiantrianfarmasi=RSP-0002&noregis=&view=true",
    };
    for (const char *target : targets) {
        SCOPED_TRACE(target);
        const Output out = ask(target);
        EXPECT_TRUE(out.printed.isEmpty()) << out.printed.join(u'\n').toStdString();
        EXPECT_TRUE(out.previewed.isEmpty()) << out.previewed.join(u'\n').toStdString();
    }
    // The answer looks the same as for a success, so the program's output is where the reason can
    // be read. It is checked once after the loop, for the two unknown numbers; the empty values
    // have no message asserted here.
    const QString said = program.output();
    EXPECT_TRUE(said.contains(QStringLiteral("no queue entry for prescription \"RSP-9999\""))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("no registration numbered \"2499999999\""))) << said.toStdString();
}
