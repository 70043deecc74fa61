// The over-the-counter sales detail and the staff sales recap, asked for over HTTP with
// the staff-sale selector and read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace {

// Sales of 1 March 2024: to staff, to the staff clinic, to an ordinary customer, to a
// registered patient under another kind of number, and a walk-in sale without a room. The
// sexes are written in capitals, as the hospital's table holds them.
const char *const StaffSalesFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (21, 'Dewi Kasir'), (31, 'Apt. Sari');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'kasir1', 21);
INSERT INTO jeniskelamin_m (id, jeniskelamin) VALUES (1, 'LAKI-LAKI'), (2, 'PEREMPUAN');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, namaibu) VALUES
  (1, 'RM-001', 'Ahmad', 1, 'HALIMAH'), (2, 'RM-002', 'Siti', 2, 'AMINAH');
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Merdeka 1'), (2, 2, 'Jl. Sudirman 2');
INSERT INTO ruangan_m (id, namaruangan) VALUES (41, 'Depo RJ');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet');
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (1, 'Non Racikan');
INSERT INTO produk_m (id, namaproduk, kdproduk) VALUES (601, 'Paracetamol 500 mg', 'OBT-601');
INSERT INTO strukbuktipenerimaan_t (norec, objectpegawaipenerimafk) VALUES ('sbm1', 1);
INSERT INTO strukpelayanan_t (norec, nostruk, namapasien_klien, tglstruk, nostruk_intern, objectpegawaipenanggungjawabfk,
                              nosbmlastfk, objectruanganfk, objectkelompoktransaksifk, namatempattujuan,
                              namakurirpengirim) VALUES
  ('sp1', 'OB-0001', 'staf satu', '2024-03-01 08:00', '-', 31, 'sbm1', 41, 2, 'Jl. Pasar 9', 'Karyawan'),
  ('sp2', 'OB-0002', 'Ahmad', '2024-03-01 09:00', 'RM-001', 31, NULL, 41, 2, NULL, 'Poli Karyawan'),
  ('sp3', 'OB-0003', 'umum tiga', '2024-03-01 10:00', '-', 31, NULL, 41, 2, 'Jl. Kecil 3', NULL),
  ('sp4', 'RJ-0004', 'Siti', '2024-03-01 11:00', 'RM-002', 31, NULL, NULL, 2, NULL, 'Karyawan'),
  ('sp5', 'OB-0005', 'tanpa depo', '2024-03-01 12:00', '-', 31, NULL, NULL, 2, NULL, 'karyawan');
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, objectsatuanstandarfk, objectjeniskemasanfk,
                                    qtyproduk, hargasatuan, hargadiscount, hargatambahan, resepke) VALUES
  ('spd1', 'sp1', 601, 1, 1, 2, 5000, 500, 1000, 1), ('spd2', 'sp2', 601, 1, 1, 1, 12000, NULL, NULL, 1),
  ('spd3', 'sp3', 601, 1, 1, 3, 1000, NULL, NULL, 1), ('spd4', 'sp4', 601, 1, 1, 4, 1000, NULL, NULL, 1),
  ('spd5', 'sp5', 601, 1, 1, 5, 1000, NULL, NULL, 1);
)";

const QString StaffSalesPrintKey = QStringLiteral("LaporanPenjualanHarianFarmasi");

// One printed document in two forms: lines for checks of whole lines and their order, text for
// phrases that may wrap from one line to the next.
struct StaffSalesPrinted {
    QStringList lines;
    QString text;
};

class StaffSales : public DocumentTest {
protected:
    // The rows and the printer folder are in place before DocumentTest::SetUp runs. Rows can still
    // be added or changed afterwards, as the last two tests do.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(StaffSalesFixture));
        usePrinterFolder(StaffSalesPrintKey);
        DocumentTest::SetUp();
    }

    // The one document a request for this key and selector printed.
    StaffSalesPrinted print(const char *key, const char *answer, const QString &karyawan)
    {
        // The selector is percent-encoded because it may hold spaces, quotes and "=": "Poli
        // Karyawan" goes out as Poli%20Karyawan.
        EXPECT_EQ(request("/printvb/farmasi?" + QByteArray(key)
                          + "=Dewi&a=2024-03-01+00:00:00&b=2024-03-01+23:59:59&r=&k=&p=&karyawan="
                          + QUrl::toPercentEncoding(karyawan) + "&view=false")
                      .toStdString(),
                  answer);
        // Both reports print on one key: each document is taken away once read.
        const QStringList printed = printedTexts(StaffSalesPrintKey);
        // A missing document fails here but does not stop the function: value(0) below then gives
        // an empty string, and the caller gets an empty result.
        EXPECT_EQ(printed.size(), 1);
        QDir folder(printerFolder(StaffSalesPrintKey));
        // Without this the second print of a test would find two documents and read the first one
        // again.
        for (const QString &file : folder.entryList(QDir::Files))
            folder.remove(file);
        StaffSalesPrinted result;
        // simplified() trims a line and turns each inner run of whitespace into one space, so
        // expected lines are written with single spaces whatever the column widths. Blank lines
        // are dropped.
        for (const QString &line : printed.value(0).split(u'\n'))
            if (!line.simplified().isEmpty())
                result.lines << line.simplified();
        result.text = result.lines.join(u' ');
        return result;
    }
};

// The sale numbers a document printed, in their order.
QStringList staffSalesNumbersIn(const QString &text)
{
    QStringList numbers;
    // The word boundaries and four digits keep other codes out: neither RM-001 nor OBT-601
    // matches. Repeats are kept, so a sale printed twice shows up as a difference.
    static const QRegularExpression number(QStringLiteral("\\b(OB|RJ)-\\d{4}\\b"));
    for (auto match = number.globalMatch(text); match.hasNext();)
        numbers << match.next().captured();
    return numbers;
}

const char *const DetailAnswer = R"({"Status":"Cetak Detail Penjualan Obat Non Layanan"})";
const char *const StaffSalesRecapAnswer = R"({"Status":"Cetak Penjualan Obat Non Layanan Karyawan"})";

} // namespace

TEST_F(StaffSales, SelectTheSalesAndTheTitleByTheStaffSelector)
{
    // The two reports choose differently. With an empty selector the detail takes the OB numbers,
    // OB-0005 without a room among them, and leaves out RJ-0004; the recap takes RJ-0004, which
    // has no room but a registered patient, and drops OB-0005. That is also why "karyawan" finds
    // nothing in the recap, although OB-0005 carries exactly that text.
    const struct {
        const char *karyawan;
        const char *detailTitle;
        QStringList detail;
        const char *recapTitle;
        QStringList recap;
    } cases[] = {
        {"", "LAPORAN DETAIL PENJUALAN OBAT BEBAS", {"OB-0001", "OB-0002", "OB-0003", "OB-0005"},
         "LAPORAN PENJUALAN FARMASI", {"OB-0001", "OB-0002", "OB-0003", "RJ-0004"}},
        {"Karyawan", "LAPORAN PENJUALAN OBAT KARYAWAN", {"OB-0001"}, "LAPORAN PENJUALAN OBAT KARYAWAN",
         {"OB-0001", "RJ-0004"}},
        {"Poli Karyawan", "LAPORAN PENJUALAN OBAT POLI KARYAWAN", {"OB-0002"}, "LAPORAN PENJUALAN OBAT POLI KARYAWAN",
         {"OB-0002"}},
        // Any other text: the staff clinic's sales in the detail, that very text in the recap,
        // which leaves out a walk-in sale without a room.
        {"karyawan", "LAPORAN DETAIL PENJUALAN OBAT BEBAS", {"OB-0002"}, "LAPORAN PENJUALAN FARMASI", {}},
        {"x' OR '1'='1", "LAPORAN DETAIL PENJUALAN OBAT BEBAS", {"OB-0002"}, "LAPORAN PENJUALAN FARMASI", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.karyawan);
        const StaffSalesPrinted detail = print("cetak-DetailPengeluaranObatBebas", DetailAnswer, QString::fromUtf8(c.karyawan));
        // Looks for the title as a whole line, so a longer title that merely contains it would not
        // pass.
        EXPECT_TRUE(detail.lines.contains(QLatin1String(c.detailTitle))) << detail.text.toStdString();
        EXPECT_EQ(staffSalesNumbersIn(detail.text), c.detail) << detail.text.toStdString();
        const StaffSalesPrinted recap = print("cetak-RekapPenjualanKaryawan", StaffSalesRecapAnswer, QString::fromUtf8(c.karyawan));
        EXPECT_TRUE(recap.lines.contains(QLatin1String(c.recapTitle))) << recap.text.toStdString();
        EXPECT_EQ(staffSalesNumbersIn(recap.text), c.recap) << recap.text.toStdString();
    }
}

TEST_F(StaffSales, PrintEachSaleWithItsCustomerAndTotals)
{
    // The total covers the four OB sales: quantities 2 + 1 + 3 + 5 = 11 and amounts 10,000 +
    // 12,000 + 3,000 + 5,000 = 30,000. The discount is per unit, 2 x 500 = 1,000, and the
    // surcharge of 1,000 is counted once. OB-0002 gets its address and mother's name from the
    // patient its RM-001 points to; OB-0001 has no patient and shows the address of the sale
    // itself.
    const StaffSalesPrinted detail = print("cetak-DetailPengeluaranObatBebas", DetailAnswer, QString());
    // A sale's own values head its lines; its date's time wraps under the date.
    const char *const expected[] = {
        "OB-0001 No. RM : - Nama : STAF SATU JK : - Kelompok : umum/sendiri No. Reg : - Ibu : -",
        "Alamat : Jl. Pasar 9 Petugas : Apt. Sari Depo : Depo RJ Ruangan : - Instalasi : -",
        "601 OBT-601 Paracetamol 500 mg Tablet Non Racikan - 2 5.000,00 500,00 10.000,00 1.000,00 1.000,00",
        "OB-0002 No. RM : RM-001 Nama : AHMAD JK : - Kelompok : umum/sendiri No. Reg : - Ibu : HALIMAH",
        "Alamat : Jl. Merdeka 1 Petugas : Apt. Sari Depo : Depo RJ Ruangan : - Instalasi : -",
        "TOTAL 11 30.000,00 1.000,00 1.000,00",
    };
    // Searches the joined text, because one expected entry can spread over several printed lines.
    for (const char *line : expected)
        EXPECT_TRUE(detail.text.contains(QLatin1String(line))) << line << "\n" << detail.lines.join(u'\n').toStdString();
    EXPECT_TRUE(detail.lines.contains(QStringLiteral("Dewi")));
    // filter() matches part of a line, so this counts the lines that hold the phrase; the check
    // above needs a line that is the name alone.
    EXPECT_EQ(detail.lines.filter(QStringLiteral("Dicetak oleh : Dewi")).size(), 1);

    // The recap swaps OB-0005 for RJ-0004, so its total is 2 + 1 + 3 + 4 = 10 pieces and 29,000.
    // OB-0001 is the one sale with a payment receipt: its row ends in P and Dewi Kasir, reached
    // from the receipt through login 1 to employee 21, while the rows expected for OB-0002 and
    // RJ-0004 end in N and "-".
    const StaffSalesPrinted recap = print("cetak-RekapPenjualanKaryawan", StaffSalesRecapAnswer, QString());
    // The sales of one pharmacy room under its heading; a sale without a room under "-". Under
    // each row's date its time, beside the registration ("-") under the number.
    const QStringList rows = {
        "Depo : Depo RJ",
        "01/03/2024 OB-0001 1 STAF SATU - Umum/Sendiri - Apt. Sari 2 10.000,00 1.000,00 1.000,00 0,00 P Dewi Kasir",
        "08:00 -",
        "01/03/2024 OB-0002 1 AHMAD L Umum/Sendiri - Apt. Sari 1 12.000,00 0,00 0,00 N -",
        "Depo : -",
        "01/03/2024 RJ-0004 1 SITI P Umum/Sendiri - Apt. Sari 4 4.000,00 0,00 0,00 N -",
        "11:00 -",
        "TOTAL 10 29.000,00 1.000,00 1.000,00",
    };
    // Each search starts after the previous hit, so the rows must come in this order, though
    // others such as OB-0003 may stand between them. This is what ties RJ-0004 to the "Depo : -"
    // heading.
    qsizetype at = -1;
    for (const QString &row : rows) {
        at = recap.lines.indexOf(row, at + 1);
        EXPECT_GE(at, 0) << row.toStdString() << "\n" << recap.lines.join(u'\n').toStdString();
    }
}

TEST_F(StaffSales, ACustomerOfTwoAddressesHasEachSaleLineOnceUnderTheFirst)
{
    // Patient 1, the customer of OB-0002, now has addresses 1 and 3. Joining both to the sale
    // would double its line.
    givenRows(QStringLiteral("INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (3, 1, 'Jl. Melati 3');"));
    const StaffSalesPrinted detail = print("cetak-DetailPengeluaranObatBebas", DetailAnswer, QString());
    EXPECT_TRUE(detail.text.contains(QStringLiteral("Alamat : Jl. Merdeka 1"))) << detail.text.toStdString();
    EXPECT_FALSE(detail.text.contains(QStringLiteral("Jl. Melati 3")));
    EXPECT_EQ(detail.text.count(QStringLiteral("OB-0002")), 1);
    // The sale number stands in the heading, so counting it could miss a doubled line beneath; the
    // total would not, as it would rise to 12 pieces and 42.000,00.
    EXPECT_TRUE(detail.text.contains(QStringLiteral("TOTAL 11 30.000,00 1.000,00 1.000,00"))) << detail.text.toStdString();
}

TEST_F(StaffSales, ATinyDiscountAndATwelveDigitSubtotalPrintAsTwoFigures)
{
    // 1000 x 123456789.01234 gives 123,456,789,012.34, twelve digits before the decimals, right
    // beside a discount of 0.01.
    givenRows(QStringLiteral(
        "UPDATE strukpelayanandetail_t SET qtyproduk = 1000, hargasatuan = 123456789.01234, hargadiscount = 0.01"
        " WHERE norec = 'spd1';"));
    // Sends the request itself instead of calling print(), which empties the folder: the PDF has
    // to stay there for PrintedWords to read.
    EXPECT_EQ(request("/printvb/farmasi?cetak-DetailPengeluaranObatBebas=Dewi&a=2024-03-01+00:00:00"
                      "&b=2024-03-01+23:59:59&r=&k=&p=&karyawan=&view=false")
                  .toStdString(),
              DetailAnswer);
    const QStringList pdfs = QDir(printerFolder(StaffSalesPrintKey)).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Must stop the test when no PDF came out, because first() needs a list that is not empty.
    ASSERT_EQ(pdfs.size(), 1);
    const PrintedWords printed = PrintedWords::of(QDir(printerFolder(StaffSalesPrintKey)).filePath(pdfs.first()));
    // The space between the two figures is the point: run together they would read as one number.
    EXPECT_TRUE(printed.text().contains(QStringLiteral("0,01 123.456.789.012,34"))) << printed.text().toStdString();
    EXPECT_TRUE(printed.crowdedFigures(1).isEmpty()) << printed.crowdedFigures(1).join(", ").toStdString();
}
