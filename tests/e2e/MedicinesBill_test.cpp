// The medicines and consumables bill, asked for over HTTP as the cashier's page asks and
// read back from the printed PDF.
#include "BuildInfo.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/TextExpectations.h"

#include <QDir>

namespace {

// Registration 1 (group 2, with a letter) holds the deposit, the discounts and the lines:
// one medicine in two rows at one price and once at another, an item in another room, and
// rows the bill leaves out (no prescriber, a fee line with a prescriber, no service date).
// 2 (group 4, no letter number) has a deposit and no prescribed row; 3 is of group 1.
const char *const MedicinesBillFixture = R"(
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (4, 'Asuransi');
INSERT INTO produk_m (id, namaproduk) VALUES (402611, 'Deposit'), (101, 'Konsultasi');
INSERT INTO pasiendaftar_t (norec, noregistrasi, objectkelompokpasienlastfk) VALUES
  ('pd1', '2401010001', 2), ('pd2', '2401010002', 4), ('pd3', '2401010003', 1);
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep) VALUES
  ('pa1', 'pd1', '0301R0011224V000123'), ('pa2', 'pd2', NULL), ('pa3', 'pd3', 'SEP-3');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk) VALUES ('apd1', 'pd1'), ('apd2', 'pd2');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual) VALUES
  ('pp-dep1', 'apd1', 402611, 1, 500000), ('pp-dep2', 'apd2', 402611, 1, 250000), ('pp1', 'apd1', 101, 1, 150000);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargadiscount) VALUES
  ('d1', 'pp1', 35, 1500.25), ('d2', 'pp1', 21, 700);
CREATE TEMP TABLE bill_lines (noregistrasi text, tglpelayanan timestamp, namaproduk text, ruangantindakan text,
  norec_pp text, penulisresep text, jumlah numeric, hargajual numeric);
INSERT INTO bill_lines VALUES
  ('2401010001', '2024-01-01 10:00', 'R/1 Paracetamol 500 mg Tablet', 'Depo Farmasi Rawat Inap', 'pp-r1', 'dr. Ani', 10, 1250.50),
  ('2401010001', '2024-01-01 11:00', 'R/1 Paracetamol 500 mg Tablet', 'Depo Farmasi Rawat Inap', 'pp-r1', 'dr. Ani', 5, 1250.50),
  ('2401010001', '2024-01-01 12:00', 'R/1 Paracetamol 500 mg Tablet', 'Depo Farmasi Rawat Inap', 'pp-r1', 'dr. Ani', 4, 1300),
  ('2401010001', '2024-01-01 09:00', 'R/2 Infus Set Dewasa', 'IGD', 'pp-r2', 'dr. Budi', 1, 15000),
  ('2401010001', '2024-01-01 08:00', 'Konsultasi Dokter Spesialis', 'Poli Penyakit Dalam', 'pp1', NULL, 1, 150000),
  ('2401010001', '2024-01-01 13:00', 'Biaya Administrasi', 'Kasir', NULL, 'dr. Ani', 1, 25000),
  ('2401010001', NULL, 'R/1 Obat Tanpa Tanggal', 'Depo Farmasi Rawat Inap', 'pp-r3', 'dr. Ani', 1, 99999),
  ('2401010002', '2024-01-01 08:00', 'Konsultasi Dokter Spesialis', 'Poli Penyakit Dalam', 'pp2', NULL, 1, 150000),
  ('2401010003', '2024-01-01 08:00', 'R/1 Amoxicillin 500 mg Kapsul', 'IGD', 'pp-r4', 'dr. Budi', 3, 2100);
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi,
  tglpulang, namarekanan, tipepasien, nobilling, totalprekanan, totalharusdibayar, "user", tglpelayanan, namaproduk,
  jenisproduk, namakelas, dokter, ruangantindakan, norec_pp, penulisresep, jumlah, hargajual, diskon, total)
SELECT l.noregistrasi, '00012345', 'Siti Aminah ( P )', 'Rawat Inap', CASE WHEN l.noregistrasi = '2401010001'
  THEN 'Melati 101' END, 'Kelas II', 'dr. Ratna Sari, Sp.PD', timestamp '2024-01-01 07:30',
  CASE WHEN l.noregistrasi = '2401010001' THEN timestamp '2024-01-03 12:00' END,
  CASE WHEN l.noregistrasi = '2401010001' THEN 'BPJS Kesehatan' END, 'BPJS', 'BL2401000001', 40000, 148957.5,
  'admin.kasir', l.tglpelayanan, l.namaproduk, 'Obat', 'Kelas II', 'dr. Ratna Sari, Sp.PD', l.ruangantindakan,
  l.norec_pp, l.penulisresep, l.jumlah, l.hargajual, 0, l.jumlah * l.hargajual
FROM bill_lines l;
)";

// The bill is expected under the first key alone. The second folder is set up too, so that a test
// can show that nothing lands there.
const QString MedicinesBillPrinterKey = QStringLiteral("RincianObatAlkes");
const QString MedicinesBillListKey = QStringLiteral("RincianBiayaPelayanan");

// query() builds the request; print() sends it with view=false, checks the answer, reads the one
// PDF and takes it away. The tests hold that text against figures that follow from the fixture's
// rows.
class MedicinesBill : public DocumentTest {
protected:
    void SetUp() override
    {
        // The rows and both printer folders are in place before the base class's set-up runs, so
        // whatever that starts already finds them.
        givenRows(QString::fromUtf8(MedicinesBillFixture));
        usePrinterFolder(MedicinesBillPrinterKey);
        usePrinterFolder(MedicinesBillListKey);
        DocumentTest::SetUp();
    }

    QByteArray query(const char *registration, const char *view, const char *billNumber)
    {
        // The placeholders go by number: %1 is the registration, %2 the bill number and %3 the
        // view, though query() itself takes the view second. Filling all three in one call keeps a
        // percent sign inside a value from being taken for a placeholder.
        return QStringLiteral("/printvb/kasir?cetak-RincianBiayaObatAlkes=1&noreg=%1&nostruk=%2&nokw=KW-1"
                              "&p=kasir+satu&view=%3")
            .arg(QLatin1String(registration), QLatin1String(billNumber), QLatin1String(view))
            .toUtf8();
    }

    // The one bill a request printed, on one line; its file is taken away once read.
    QString print(const char *registration, const char *billNumber = "S-1")
    {
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
        // cannot stand in a method that returns a QString.
        EXPECT_EQ(request(query(registration, "false", billNumber)).toStdString(), R"({"Status":"Cetak Rincian Biaya"})");
        const QStringList printed = printedTexts(MedicinesBillPrinterKey);
        EXPECT_EQ(printed.size(), 1) << program.output().toStdString();
        // Taking the file away keeps the count of one true for the next call; the footer test
        // prints six bills in a row.
        QDir folder(printerFolder(MedicinesBillPrinterKey));
        for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            folder.remove(file);
        // value(0) gives an empty string when nothing was printed, so a missing bill fails the
        // expectations instead of reading past the list.
        return oneLine(printed.value(0));
    }
};

} // namespace

// The rows of 10 and 5 tablets at 1.250,50 become one line of 15 for 18.757,50, while the 4 at
// 1.300,00 stay apart. With their 5.200,00 the first room comes to 23.957,50, and IGD's 15.000,00
// makes the total 38.957,50. IGD's row is the earlier by service time, yet its room is expected
// second, so the rooms do not follow the clock.
TEST_F(MedicinesBill, GathersThePrescribedLinesPerServiceRowProductAndPriceByRoom)
{
    const QString text = print("2401010001");
    // Rows of one service row, product and price make one line; the room is cut to ten
    // characters and the product name loses its first four.
    expectInOrder(text, {"Ruangan : Depo Farma", "Paracetamol 500 mg Tablet 15 15 1.250,50 18.757,50",
                         "Paracetamol 500 mg Tablet 4 4 1.300,00 5.200,00", "Subtotal Ruangan 23.957,50",
                         "Ruangan : IGD", "Infus Set Dewasa 1 1 15.000,00 15.000,00", "Subtotal Ruangan 15.000,00",
                         "Total : 38.957,50"});
    // The second list must not appear. R/1 and R/2 would show a product name left uncut, Depo
    // Farmasi a room name longer than ten characters, and dr. Ani a prescriber in print, who
    // matters to the choice of rows but is not shown.
    expectTexts(text,
                {"No. Registrasi : 2401010001", "Nama Pasien : Siti Aminah ( P )", "Kamar : Melati 101",
                 "Penjamin : BPJS Kesehatan", "No. Billing : BL2401000001", "Tgl. Pulang : 03/01/2024 12:00",
                 "Dicetak oleh : KASIR SATU", TOLVANE_BUILD_COMMENT},
                {"R/1", "R/2", "Depo Farmasi", "Konsultasi", "Biaya Administrasi", "Obat Tanpa Tanggal", "dr. Ani"});
}

// The fixture's user column holds admin.kasir, which must not show; the expected name is asked of
// the connection, so the test does not depend on one user name.
TEST_F(MedicinesBill, ThePreparingUserIsTheDatabaseUserOfTheConnection)
{
    expectTexts(print("2401010001"), {QStringLiteral("Disiapkan oleh : ") + database.user()}, {"admin.kasir"});
}

TEST_F(MedicinesBill, ShowsTheFooterFiguresTheTotalBillAndTheLetterByTheirRules)
{
    const QStringList figures = {"Deposit : 500.000,00", "Diskon Jasa : 1.500,25", "Diskon Lain-lain : 700,00",
                                 "Ditanggung Penjamin : 40.000,00", "Pembayaran Lain : 0,00",
                                 "Harus Dibayar : 148.957,50", "Pengembalian : 0,00"};
    const char *const Letter = "No. SEP : 0301R0011224V000123";
    // The lower-case bill number prints the ordinary figures, so the match on the upper-case one
    // minds its case. Registration 3 has a letter number on record but shows no letter line, and
    // 2401010009, which the fixture does not hold, still prints a bill with a deposit of zero.
    const struct {
        const char *registration;
        const char *billNumber;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"2401010001", "S-1", figures + QStringList{Letter, "Total : 38.957,50"}, {}},
        // The total bill shows the lines' total but no deposit and no figures section.
        {"2401010001", "TOTALTOTALTOTAL", {Letter, "Total : 38.957,50"}, {"Deposit", "Harus Dibayar", "Diskon"}},
        {"2401010001", "totaltotaltotal", figures, {}},
        // Without prescribed rows the deposit and discounts are still set; no letter number shows "-".
        {"2401010002", "S-1", {"Deposit : 250.000,00", "Diskon Jasa : 0,00", "No. SEP : -"}, {"Konsultasi"}},
        {"2401010003", "S-1", {"Amoxicillin 500 mg Kapsul 3 3 2.100,00 6.300,00"}, {"No. SEP", "SEP-3"}},
        {"2401010009", "S-1", {"Deposit : 0,00"}, {"No. SEP"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.registration) + " " + c.billNumber);
        expectTexts(print(c.registration, c.billNumber), c.present, c.absent);
    }
}

TEST_F(MedicinesBill, PrintsOnItsOwnPrinterAndThePreviewShowsWhatPrints)
{
    const QString printed = print("2401010001");
    EXPECT_TRUE(printedTexts(MedicinesBillListKey).isEmpty());
    // Of the views tried, the exact text false prints, while False with a capital, true and an
    // empty value lead to a preview.
    for (const char *view : {"False", "true", ""}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(request(query("2401010001", view, "S-1")).toStdString(), R"({"Status":"Cetak Rincian Biaya"})");
        const QStringList previews = previewTexts();
        // Stops the test when there is no preview, as first() must not be called on an empty list.
        ASSERT_EQ(previews.size(), 1);
        EXPECT_EQ(oneLine(previews.first()).toStdString(), printed.toStdString());
        // Holds because print() took its own PDF away above; a file found now would come from a
        // preview request.
        EXPECT_TRUE(printedTexts(MedicinesBillPrinterKey).isEmpty());
        // The next turn expects a single preview again, so this one has to go.
        QDir(QDir(program.driveRoot()).filePath(QStringLiteral("preview"))).removeRecursively();
    }
}
