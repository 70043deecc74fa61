// The deposit a patient paid, as every document that prints it shows it: the in-care list and
// the bills of one registration, asked for over HTTP and read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/TextExpectations.h"

namespace {

// Registration 2703140005, still in care in an inpatient room: a deposit row of 2 x 250.000
// (500.000 paid) and a service of 600.000.
const char *const DepositFigureFixture = R"(
INSERT INTO departemen_m VALUES (16, 'Instalasi Rawat Inap');
INSERT INTO ruangan_m VALUES (35, 'Ruang Melati', 16);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum');
INSERT INTO produk_m (id, namaproduk) VALUES (402611, 'Deposit'), (501, 'Visite Dokter');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-0001', 'Ahmad Fauzi');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectkelompokpasienlastfk)
  VALUES ('r1', '2703140005', 1, '2027-03-14 08:00', 35, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('ar1', 'r1', 35);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual) VALUES
  ('l1', 'ar1', 402611, 2, 250000), ('l2', 'ar1', 501, 1, 600000);
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi,
  namarekanan, tipepasien, nobilling, totalprekanan, totalharusdibayar, "user", tglpelayanan, namaproduk, jenisproduk,
  namakelas, dokter, ruangantindakan, norec_pp, penulisresep, jumlah, hargajual, diskon, total)
VALUES ('2703140005', 'RM-0001', 'Ahmad Fauzi ( L )', 'Rawat Inap', 'Melati 101', 'Kelas II', 'dr. Ratna',
  '2027-03-14 08:00', NULL, 'Umum', 'BL2703000005', 0, 600000, 'admin.kasir', '2027-03-14 09:00', 'Visite Dokter',
  'Obat', 'Kelas II', 'dr. Ratna', 'Ruang Melati', 'l2', 'dr. Ratna', 1, 600000, 0, 600000);
)";

// Starts with "=1" because each bill's query puts its own key directly in front, giving for
// example "cetak-RincianBiaya=1&noreg=2703140005". The noreg value must stay equal to the
// registration number in the fixture, or the bills would ask for another registration.
const char *const BillValues = "=1&noreg=2703140005&nostruk=S-1&nokw=KW-1&p=kasir+satu&view=false";

class DepositFigure : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(DepositFigureFixture));
        // Four folders serve six documents: RincianBiayaPelayanan and RincianBiayaRekap each take
        // two of the bills. A case added to the test with a new printer needs its name here as
        // well.
        for (const char *printer : {"LaporanPenerimaan", "RincianBiayaPelayanan", "RincianBiayaRekap", "RincianObatAlkes"})
            usePrinterFolder(QString::fromLatin1(printer));
        DocumentTest::SetUp();
    }

    // The one document a request printed, on one line.
    QString print(const QString &printer, const QByteArray &query, const QByteArray &answer)
    {
        // Emptying the folder first lets the count below be exactly one. Without it, the second
        // bill sent to a shared printer would find the first one's PDF still there, and value(0)
        // could return the wrong document.
        removePdfs(printerFolder(printer));
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), answer.toStdString());
        const QStringList printed = printedTexts(printer);
        // A wrong count does not stop the test. With no PDF at all, value(0) yields an empty
        // string, so the caller's text check fails too, and the program's output is shown to help
        // find the cause.
        EXPECT_EQ(printed.size(), 1) << program.output().toStdString();
        return oneLine(printed.value(0));
    }
};

} // namespace

// The deposit exists in the fixture only as a service row of product 402611, quantity 2 at
// 250.000; the billing row has no deposit of its own. Each document therefore has to arrive at
// 500.000 from quantity times price.
TEST_F(DepositFigure, EveryDocumentPrintsTheDepositThePatientPaid)
{
    // The five bills share this answer, so it cannot show which of them was printed; the printer
    // folder and the deposit text have to do that.
    const QByteArray bill = R"({"Status":"Cetak Rincian Biaya"})";
    // For the in-care list the expected text covers neighbouring figures, so it checks the sums as
    // well: 600.000 + 30.000 + 3.000 = 633.000, and 633.000 - 500.000 = 133.000. Counting only one
    // deposit unit would leave 383.000 instead.
    const struct {
        const char *document;
        const char *printer;
        QByteArray query;
        QByteArray answer;
        const char *deposit;
    } cases[] = {
        // Total 600.000 (the deposit row is no charge), its 5 % fee 30.000 and stamp duty
        // 3.000; the deposit is taken off the balance.
        {"in-care list", "LaporanPenerimaan",
         "cetak-lap-pasien-dalam-perawatan=2027-03-14&b=2027-03-14+23:59:59&c=&d=&e=&f=&g=&h=x&i=false",
         R"({"Status":"Cetak Laporan Pasien Dalam Perawatan","by":"ul@norwik"})", "633.000,00 0,00 500.000,00 133.000,00"},
        {"itemised bill", "RincianBiayaPelayanan", "cetak-RincianBiaya" + QByteArray(BillValues), bill, "Deposit : 500.000,00"},
        {"bill at the guaranteed class", "RincianBiayaPelayanan", "cetak-RincianBiaya-kelas-dijamin" + QByteArray(BillValues),
         bill, "Deposit : 500.000,00"},
        {"itemised bill recap", "RincianBiayaRekap", "cetak-RekapRincianBiaya" + QByteArray(BillValues), bill,
         "Deposit : 500.000,00"},
        {"inpatient bill", "RincianBiayaRekap", "cetak-RincianBiayaRanap" + QByteArray(BillValues), bill,
         "Deposit : 500.000,00"},
        {"medicines bill", "RincianObatAlkes", "cetak-RincianBiayaObatAlkes" + QByteArray(BillValues), bill,
         "Deposit : 500.000,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        // The second list holds 250.000,00, the price of a single deposit unit, which is the
        // figure a document would show if it left out the quantity. It is not part of the text
        // 500.000,00, so the two cannot be confused.
        expectTexts(print(QString::fromLatin1(c.printer), c.query, c.answer), {QString::fromLatin1(c.deposit)},
                    {QStringLiteral("250.000,00")});
    }
}
