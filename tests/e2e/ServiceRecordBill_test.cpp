// The bill straight from the service records, asked for over HTTP as the cashier's page
// asks and read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"
#include "tests/support/TextExpectations.h"

#include <QDir>
#include <QTest>

namespace {

// Registration 1 has lines in two visits (one without, one with a discount, of two product
// types) and lines the bill leaves out: a product without a detail type, a detail type
// without a product type, a visit without a room. 2 has no bed room, discharge date or
// guarantor and only a free line; 3 has no line; 4 a line whose discount passes its price.
const char *const ServiceRecordBillFixture = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk) VALUES (1, '00012345', 'SITI AMINAH', 2);
INSERT INTO ruangan_m (id, namaruangan) VALUES (1, 'Ruang Melati'), (2, 'IGD');
INSERT INTO kelas_m VALUES (2, 'Kelas II');
INSERT INTO kamar_m VALUES (1, 'Melati 101');
INSERT INTO rekanan_m VALUES (1, 'BPJS Kesehatan');
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna Sari, Sp.PD'), (12, 'dr. Budi, Sp.PK');
INSERT INTO jenisproduk_m VALUES (1, 'Tindakan'), (2, 'Laboratorium');
INSERT INTO detailjenisproduk_m VALUES (1, 'Tindakan Medis', 1), (2, 'Hematologi', 2), (3, 'Lain-lain', NULL);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (1, 'Pemasangan Infus', 1), (2, 'Darah Lengkap', 2), (3, 'Produk Tanpa Detail', NULL), (4, 'Produk Tanpa Jenis', 3),
  (5, 'Konsultasi Gratis', 1);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, tglpulang, objectruanganlastfk,
  objectpegawaifk, objectrekananfk, objectkelasfk) VALUES
  ('pd1', '2401010001', 1, '2024-01-01 07:30', '2024-01-03 12:00', 1, 11, 1, 2),
  ('pd2', '2401010002', 1, '2024-01-01 07:30', NULL, 2, NULL, NULL, NULL),
  ('pd3', '2401010003', 1, '2024-01-01 07:30', NULL, 2, NULL, NULL, NULL),
  ('pd4', '2401010004', 1, '2024-01-01 07:30', NULL, 2, NULL, NULL, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, objectkamarfk) VALUES
  ('apd1', 'pd1', 1, 11, 1), ('apd2', 'pd1', 2, 12, NULL), ('apd3', 'pd1', NULL, 12, NULL),
  ('apd4', 'pd2', 2, NULL, NULL), ('apd5', 'pd3', 2, NULL, NULL), ('apd6', 'pd4', 2, NULL, NULL);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('pp2', 'apd1', 1, '2024-01-02 09:00', 3, 10000, 1000),
  ('pp1', 'apd2', 1, '2024-01-01 08:00', 1, 60000, NULL),
  ('pp3', 'apd1', 2, '2024-01-02 10:00', 2, 85000.50, NULL),
  ('pp4', 'apd1', 3, '2024-01-02 10:00', 1, 11111, NULL),
  ('pp5', 'apd1', 4, '2024-01-02 10:00', 1, 22222, NULL),
  ('pp6', 'apd3', 1, '2024-01-02 10:00', 1, 33333, NULL),
  ('pp7', 'apd4', 5, '2024-01-02 10:00', 1, 0, NULL),
  ('pp8', 'apd6', 5, '2024-01-02 10:00', 1, 1000, 1500);
)";

// Names the printer in SetUp, in print() and in the tests, so that setPrinterName() and the folder
// being read refer to the same key.
const QString ServiceRecordBillPrinterKey = QStringLiteral("Billing");

// Each test asks for a bill by registration number. The view value decides where it goes: "false"
// sends it to the printer, while "False" and an empty value produce a preview.
class ServiceRecordBill : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ServiceRecordBillFixture));
        usePrinterFolder(ServiceRecordBillPrinterKey);
        DocumentTest::SetUp();
    }

    QByteArray query(const char *registration, const char *view)
    {
        // Both values go into one arg() call, which fills the two places at the same time; with
        // chained calls a percent sign and digit inside the first value could be taken for a place
        // to fill.
        return QStringLiteral("/printvb/kasir?cetak-billing=3&no=%1&view=%2")
            .arg(QLatin1String(registration), QLatin1String(view))
            .toUtf8();
    }

    // The bills a request printed, each on one line; their files are taken away once read.
    QStringList print(const char *registration)
    {
        // This status is expected from every call, including those for a registration without
        // lines and for a printer that does not exist, so callers judge success by the returned
        // list.
        EXPECT_EQ(request(query(registration, "false")).toStdString(), R"({"Status":"Cetak Billing!!"})");
        QStringList printed = printedTexts(ServiceRecordBillPrinterKey);
        // The loop variable is a reference, so the texts are replaced inside the list that is
        // returned.
        for (QString &text : printed)
            text = oneLine(text);
        QDir folder(printerFolder(ServiceRecordBillPrinterKey));
        // Removes the PDFs just read, so that a later count, or a check that nothing was printed,
        // sees its own request alone.
        for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            folder.remove(file);
        return printed;
    }
};

} // namespace

// Laboratorium comes before Tindakan although its product type has the higher id, so the groups
// follow the name. Within Tindakan, pp1 was inserted after pp2 but has the earlier service date
// and comes first.
TEST_F(ServiceRecordBill, ListsTheLinesOfEveryVisitByProductTypeWithSubtotalsAndTheTotalInWords)
{
    // One copy whatever number the request gives.
    const QStringList printed = print("2401010001");
    // ASSERT stops the test here, because first() below needs a list that is not empty.
    ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
    const QString &text = printed.first();
    // Lines by type, then service date; the discount is per unit.
    expectInOrder(text, {"Laboratorium",
                         "02/01/2024 Darah Lengkap Kelas II dr. Ratna Sari, Sp.PD 2 85.000,50 0,00 170.001,00",
                         "Subtotal 170.001,00", "Tindakan",
                         "01/01/2024 Pemasangan Infus Kelas II dr. Budi, Sp.PK 1 60.000,00 0,00 60.000,00",
                         "02/01/2024 Pemasangan Infus Kelas II dr. Ratna Sari, Sp.PD 3 10.000,00 1.000,00 27.000,00",
                         "Subtotal 87.000,00", "Total : 257.001,00",
                         "Terbilang : DUA RATUS LIMA PULUH TUJUH RIBU SATU RUPIAH"});
    // "Produk Tanpa" rules out both products that lack a type at some level, and 33.333 the line
    // of the visit without a room. Their amounts are missing from the sum too: 170.001 + 60.000 +
    // 3 x (10.000 - 1.000) = 257.001.
    expectTexts(text,
                {"No. Registrasi : 2401010001", "No. RM : 00012345", "Nama Pasien : SITI AMINAH ( P )",
                 "Ruangan : Ruang Melati", "Kamar : Melati 101", "Kelas : Kelas II",
                 "Dokter PJ : dr. Ratna Sari, Sp.PD", "Tgl. Registrasi : 01/01/2024 07:30",
                 "Tgl. Pulang : 03/01/2024 12:00", "Penjamin : BPJS Kesehatan"},
                {"Produk Tanpa", "33.333", "#"});
}

TEST_F(ServiceRecordBill, WordsAndHeaderDashesForFreeNegativeAndMissingLines)
{
    // The free line gives a total of 0,00, worded NOL RUPIAH, and header values that are NULL
    // print as a dash. In the second case 1 x (1.000 - 1.500) gives -500,00, and a negative total
    // is printed without words, which is why neither RUPIAH nor NOL may appear.
    const struct {
        const char *registration;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"2401010002",
         {"Konsultasi Gratis", "Total : 0,00", "Terbilang : NOL RUPIAH", "Kamar : - ", "Tgl. Pulang : - ", "Penjamin : - "},
         {}},
        {"2401010004", {"-500,00"}, {"RUPIAH", "NOL"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.registration);
        const QStringList printed = print(c.registration);
        ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
        expectTexts(printed.first(), c.present, c.absent);
    }
}

// Asks once for a print and once for a preview. Both are answered with the usual status and both
// have to be refused, so the cause must be reported for each of them.
TEST_F(ServiceRecordBill, ARegistrationWithoutLinesIsNeitherPrintedNorShownAndTheErrorSaysWhy)
{
    EXPECT_TRUE(print("2401010003").isEmpty());
    // The empty view value takes the preview path, which print() does not cover.
    EXPECT_EQ(request(query("2401010003", "")).toStdString(), R"({"Status":"Cetak Billing!!"})");
    EXPECT_TRUE(previewTexts().isEmpty());
    const QString cause =
        QStringLiteral("crBilling, registration 2401010003: printer key Billing: the registration has no service line");
    // Two occurrences are required, one for the print and one for the preview. The output is
    // polled because a message can arrive after its request has been answered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.output().count(cause) == 2; }, Patience::UntilHungMs))
        << program.output().toStdString();
}

TEST_F(ServiceRecordBill, AFailureNamesTheRegistrationAndTheKeyIsStillAnswered)
{
    // Points the key at a printer that does not exist after SetUp has given it a working folder,
    // so the bill itself can be made and the failure comes from the printer.
    setPrinterName(ServiceRecordBillPrinterKey, QStringLiteral("Printer Yang Tidak Ada"));
    EXPECT_TRUE(print("2401010001").isEmpty());
    // Only the report name and the registration are compared, which leaves the wording of the
    // printer error open.
    EXPECT_TRUE(program.output().contains(QStringLiteral("crBilling, registration 2401010001")))
        << program.output().toStdString();
}

TEST_F(ServiceRecordBill, ThePreviewShowsWhatPrints)
{
    // The printed bill is the reference text; both it and the previews pass through oneLine(), so
    // differences in line breaks do not count.
    const QStringList printed = print("2401010001");
    ASSERT_EQ(printed.size(), 1);
    // "False" with a capital is not the same as "false": it shows a preview, as the empty value
    // does.
    for (const char *view : {"False", ""}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(request(query("2401010001", view)).toStdString(), R"({"Status":"Cetak Billing!!"})");
        const QStringList previews = previewTexts();
        ASSERT_EQ(previews.size(), 1);
        EXPECT_EQ(oneLine(previews.first()).toStdString(), printed.first().toStdString());
        // A preview must leave the printer folder empty. This works because print() removed the
        // reference bill's file after reading it.
        EXPECT_TRUE(printedTexts(ServiceRecordBillPrinterKey).isEmpty());
        // Takes the preview folder away, so that the next round again finds exactly one preview,
        // its own.
        QDir(QDir(program.driveRoot()).filePath(QStringLiteral("preview"))).removeRecursively();
    }
}

TEST_F(ServiceRecordBill, WordsTheTotalItPrintsCentsIncluded)
{
    // Half a unit at 1.000,01 leaves a fraction of a cent on each line: the Total adds the
    // lines as they print, and the words say that Total.
    givenRows(QStringLiteral(
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk) VALUES"
        " ('pd5', '2401010005', 1, '2024-01-01 07:30', 2), ('pd6', '2401010006', 1, '2024-01-01 07:30', 2),"
        " ('pd7', '2401010007', 1, '2024-01-01 07:30', 2), ('pd8', '2401010008', 1, '2024-01-01 07:30', 2);"
        "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES"
        " ('apd7', 'pd5', 2), ('apd8', 'pd6', 2), ('apd9', 'pd7', 2), ('apd10', 'pd8', 2);"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES"
        " ('pp9', 'apd7', 1, '2024-01-02 10:00', 1, 1000.25), ('pp10', 'apd8', 1, '2024-01-02 10:00', 1, 148749.50),"
        " ('pp11', 'apd9', 1, '2024-01-02 10:00', 0.5, 1000.01), ('pp12', 'apd9', 1, '2024-01-02 11:00', 0.5, 1000.01),"
        " ('pp13', 'apd10', 1, '2024-01-02 10:00', 1, 0.50);"));
    // In 2401010007 each line is 0,5 x 1.000,01 = 500,005 and prints as 500,01, so the total is
    // 1.000,02; adding the unrounded amounts would give 1.000,01. The words read the cents as a
    // number after KOMA, so ,02 becomes DUA and ,50 becomes LIMA PULUH, and an amount below one
    // begins with NOL.
    const struct {
        const char *registration;
        QStringList texts;
    } cases[] = {
        {"2401010005", {"Total : 1.000,25", "Terbilang : SERIBU KOMA DUA PULUH LIMA RUPIAH"}},
        {"2401010006",
         {"Total : 148.749,50",
          "Terbilang : SERATUS EMPAT PULUH DELAPAN RIBU TUJUH RATUS EMPAT PULUH SEMBILAN KOMA LIMA PULUH RUPIAH"}},
        {"2401010007", {"500,01", "Subtotal 1.000,02", "Total : 1.000,02", "Terbilang : SERIBU KOMA DUA RUPIAH"}},
        {"2401010008", {"Total : 0,50", "Terbilang : NOL KOMA LIMA PULUH RUPIAH"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.registration);
        const QStringList printed = print(c.registration);
        ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
        // The absent list is empty; the expected texts fix both the figure and its wording, so a
        // mismatch between the two fails the case.
        expectTexts(printed.first(), c.texts, {});
    }
}
