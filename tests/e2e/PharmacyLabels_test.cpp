// The admin, chemotherapy and parenteral-nutrition labels of a prescription and the
// patient identity label of a registration, asked over HTTP and read back from the
// printed or previewed PDFs, one label a page.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDir>

namespace {

// The requests here get this body whether or not a label comes out, so the outcome is read from
// the PDFs and the program's output.
const QByteArray PharmacyLabelsAnswer = R"({"Status":"Cetak Label Farmasi"})";
// Label and Identity are keys of the printer settings and also name the folders their prints are
// read from.
const QString Label = QStringLiteral("LabelFarmasi");
const QString Identity = QStringLiteral("LabelIdentitasPasien");

// Routes both label printers into folders of their own, so that a label sent to the wrong one is
// found there.
class PharmacyLabels : public DocumentTest {
protected:
    void SetUp() override
    {
        // Prescription r1 of Ahmad (two addresses) holds three items, entered out of
        // their record-key order; r2, of the same visit, one that is not r1's; r3 none.
        givenRows(QStringLiteral(
            "INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L');"
            "INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, notelepon) VALUES"
            " (1, '000101', 'Ahmad Fauzi', '1980-03-02', '0812-1111-2222'),"
            " (2, '000102', 'Siti Aminah', '1991-12-24', NULL), (3, '000103', 'Rudi Hartono', '1975-07-17', '0813-5555');"
            "INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (2, 1, 'Jl. Kenanga 9'), (1, 1, 'Jl. Melati 5'),"
            " (3, 3, 'Jl. Cempaka 2');"
            "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi) VALUES"
            " ('p1', '2403050001', 1, '2024-03-05 08:00'), ('p2', '2403060002', 2, '2024-03-06 08:00'),"
            " ('p3', '2403070003', 3, '2024-03-07 08:00');"
            "INSERT INTO ruangan_m (id, namaruangan) VALUES (41, 'Ruang Melati');"
            "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'p1', 41);"
            "INSERT INTO produk_m (id, namaproduk) VALUES (601, 'Paracetamol 500 mg Tablet'),"
            " (602, 'Cisplatin 50 mg Injeksi'), (603, 'Kabiven 1026 ml Infus'), (604, 'Vitamin C 500 mg');"
            "INSERT INTO strukresep_t (norec, pasienfk, noresep, tglresep) VALUES"
            " ('r1', 'apd1', 'RSP-0001', '2024-03-05 09:00'), ('r2', 'apd1', 'RSP-0002', '2024-03-06 09:00'),"
            " ('r3', 'apd1', 'RSP-0003', '2024-03-07 09:00');"
            "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, strukresepfk) VALUES"
            " ('l3', 'apd1', 603, 'r1'), ('l1', 'apd1', 601, 'r1'), ('l2', 'apd1', 602, 'r1'), ('l4', 'apd1', 604, 'r2');"));
        usePrinterFolder(Label);
        usePrinterFolder(Identity);
        DocumentTest::SetUp();
    }

    // Each entry is the text of one page, not of one file: three labels in one job make three
    // entries.
    struct Output {
        QStringList printed;   // under the key asked for
        QStringList other;     // under the other label printer
        QStringList previewed;
    };

    // Clears both printer folders and the preview folder before asking, so the pages returned
    // belong to this request alone. The new PDFs stay in place, and tests read them again for
    // whole files.
    Output ask(const QByteArray &target, const QString &key)
    {
        const QString other = key == Label ? Identity : Label;
        removePdfs(printerFolder(Label));
        removePdfs(printerFolder(Identity));
        removePdfs(QDir(program.driveRoot()).filePath(QStringLiteral("preview")));
        EXPECT_EQ(request("/printvb/farmasi?" + target), PharmacyLabelsAnswer) << target.constData();
        return {pagesOf(printedTexts(key)), pagesOf(printedTexts(other)), pagesOf(previewTexts())};
    }

    std::string output() { return program.output().toStdString(); }
};

} // namespace

TEST_F(PharmacyLabels, EachItemOfThePrescriptionGetsALabelInOneJob)
{
    const struct {
        const char *key;
        const char *title;
        // Whether the label carries the prescription date; the checks below require the date and
        // its caption to be absent where this is false.
        bool date;
    } cases[] = {
        {"cetak-LabelFarmasiAdmin", "LABEL OBAT ADMIN", true},
        {"cetak-LabelFarmasiKemo", "LABEL OBAT KEMOTERAPI", false},
        {"cetak-LabelFarmasiTPN", "LABEL NUTRISI PARENTERAL (TPN)", false},
    };
    // In order of the record keys l1, l2, l3, although the fixture enters l3 first; page i has to
    // hold item i.
    const QStringList items{"Paracetamol 500 mg Tablet", "Cisplatin 50 mg Injeksi", "Kabiven 1026 ml Infus"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const Output printed = ask(QByteArray(c.key) + "=r1&view=false", Label);
        // ask returns pages, so the folder is read again to count files: three labels must come as
        // a single PDF.
        EXPECT_EQ(printedTexts(Label).size(), 1) << "one print job";
        ASSERT_EQ(printed.printed.size(), items.size()) << printed.printed.join(u'\n').toStdString();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString &page = printed.printed.at(i);
            for (const QString &text : {QString::fromLatin1(c.title), QStringLiteral("000101"),
                                        QStringLiteral("Ahmad Fauzi"), QStringLiteral("02-03-1980"),
                                        QStringLiteral("Ruang Melati"), items.at(i)})
                EXPECT_TRUE(page.contains(text)) << text.toStdString() << ": " << page.toStdString();
            // For r1, dated 2024-03-05, the admin label must show 05-03-2024 and the other two
            // must not; comparing with c.date checks both directions.
            EXPECT_EQ(page.contains(QStringLiteral("05-03-2024")), c.date) << page.toStdString();
            EXPECT_EQ(page.contains(QStringLiteral("Tgl. Resep")), c.date) << page.toStdString();
            // Vitamin C belongs to r2, which shares r1's visit; it would turn up if items were
            // picked by visit instead of by prescription.
            EXPECT_FALSE(page.contains(QStringLiteral("Vitamin C"))) << page.toStdString();
        }
        EXPECT_TRUE(printed.previewed.isEmpty());

        // Printing takes the exact text false: an empty value and False with a capital are
        // expected to preview, just as true does.
        for (const char *view : {"true", "", "False"}) {
            SCOPED_TRACE(view);
            const Output previewed = ask(QByteArray(c.key) + "=r1&view=" + view, Label);
            EXPECT_TRUE(previewed.printed.isEmpty());
            ASSERT_EQ(previewed.previewed.size(), items.size());
            EXPECT_TRUE(previewed.previewed.last().contains(items.last()));
        }

        // A prescription without items and an empty record number print nothing.
        for (const char *norec : {"r3", ""}) {
            SCOPED_TRACE(norec);
            // r3 exists but has no items, while the empty value names no prescription at all; both
            // must leave the printer and preview folders empty.
            const Output none = ask(QByteArray(c.key) + "=" + norec + "&view=false", Label);
            EXPECT_TRUE(none.printed.isEmpty()) << none.printed.join(u'\n').toStdString();
            EXPECT_TRUE(none.previewed.isEmpty());
        }
    }
    // Searched in the output of the whole run, so it shows that the message was written, not for
    // which of the three keys.
    EXPECT_TRUE(program.output().contains(QStringLiteral("no prescription record number"))) << output();
}

TEST_F(PharmacyLabels, TheIdentityLabelKeepsALongPhoneNumberAMillimetreFromTheDate)
{
    // Fifteen digits replace the fixture's 0812-1111-2222, making the number one longer, unbroken
    // word.
    givenRows(QStringLiteral("UPDATE pasien_m SET notelepon = '081234567890123' WHERE id = 1;"));
    ask("cetak-LabelIdentitasPasien=2403050001&view=false&user=Dewi", Identity);
    const QDir printed(printerFolder(Identity));
    // Distances need the words' positions, so the PDF itself is read rather than the text ask
    // returns. value(0) gives an empty name instead of reading past the end when nothing was
    // printed.
    const PrintedWords words = PrintedWords::of(printed.filePath(printed.entryList({QStringLiteral("*.pdf")}).value(0)));
    EXPECT_GE(words.apart(QStringLiteral("081234567890123"), QStringLiteral("Tgl.")), 1.0) << words.text().toStdString();
}

TEST_F(PharmacyLabels, TheIdentityLabelShowsTheFirstAddressOrADashAndAlwaysPrints)
{
    // The address is the label's last line.
    const struct {
        const char *target;
        QStringList texts;
        // Patient 1's addresses are entered with id 2 before id 1, and the one with id 1 is
        // expected; patient 2 has none and gets a dash.
        const char *address;
    } cases[] = {
        {"cetak-LabelIdentitasPasien=2403050001&view=false&user=Dewi",
         {"Ahmad Fauzi", "000101", "02-03-1980", "0812-1111-2222", "05-03-2024"}, "Jl. Melati 5"},
        {"cetak-LabelIdentitasPasien=2403060002&view=true&user=Dewi", {"Siti Aminah", "000102", "24-12-1991"}, "-"},
        {"cetak-LabelIdentitasPasien=2403070003&view=&user=", {"Rudi Hartono", "07-03-2024"}, "Jl. Cempaka 2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        // The three cases pass view as false, true and empty, yet each must print and leave no
        // preview: view does not steer this label.
        const Output out = ask(c.target, Identity);
        ASSERT_EQ(out.printed.size(), 1) << out.printed.join(u'\n').toStdString();
        for (const QString &text : c.texts)
            EXPECT_TRUE(out.printed.first().contains(text)) << text.toStdString() << ": " << out.printed.first().toStdString();
        // The whole last line is compared, because a dash merely contained in the page would also
        // match the dates.
        EXPECT_EQ(linesOf(printedTexts(Identity).first()).last().toStdString(), c.address);
        EXPECT_FALSE(out.printed.first().contains(QStringLiteral("Kenanga")));
        EXPECT_TRUE(out.other.isEmpty());
        EXPECT_TRUE(out.previewed.isEmpty());
    }

    for (const char *norec : {"", "2499999999"}) {
        SCOPED_TRACE(norec);
        const Output none = ask(QByteArray("cetak-LabelIdentitasPasien=") + norec + "&view=false&user=Dewi", Identity);
        EXPECT_TRUE(none.printed.isEmpty());
        EXPECT_TRUE(none.other.isEmpty());
    }
    EXPECT_TRUE(program.output().contains(QStringLiteral("no registration numbered \"2499999999\""))) << output();
}

// Covers two ways the printer can be lacking: an empty name, and a name that is not installed. The
// label must not fall back to the other label printer or to a preview.
TEST_F(PharmacyLabels, AnIdentityLabelWithoutItsPrinterPrintsNowhereAndSaysSo)
{
    for (const QString &printer : {QString(), QStringLiteral("Etiket-Lantai-3")}) {
        SCOPED_TRACE(printer.toStdString());
        // Overrides the folder route made in SetUp, which would otherwise let the label print.
        setPrinterName(Identity, printer);
        const Output out = ask("cetak-LabelIdentitasPasien=2403050001&view=false&user=Dewi", Identity);
        EXPECT_TRUE(out.printed.isEmpty());
        EXPECT_TRUE(out.other.isEmpty());
        EXPECT_TRUE(out.previewed.isEmpty());
    }
    EXPECT_TRUE(program.output().contains(QStringLiteral("printer key LabelIdentitasPasien"))) << output();
    EXPECT_TRUE(program.output().contains(QStringLiteral("\"Etiket-Lantai-3\" is not installed"))) << output();
}
