// The medicine returns report, asked for over HTTP and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Returns of 1 March 2024: one against a prescription, one without, one disabled, one
// whose status was never set, one of the day before; lines whose product, packaging or
// unit row is missing.
const char *const MedicineReturnsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (31, 'Apt. Sari');
INSERT INTO ruangan_m (id, namaruangan) VALUES (35, 'Ruang Melati'), (41, 'Depo RJ');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-001', 'AHMAD');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk, objectruanganlastfk) VALUES
  ('pd1', 'REG-001', 1, 1, 35);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk) VALUES ('apd1', 'pd1');
INSERT INTO strukresep_t (norec, pasienfk) VALUES ('sr1', 'apd1');
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (1, 'Non Racikan');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet');
INSERT INTO produk_m (id, namaproduk) VALUES (601, 'Paracetamol'), (602, 'Amoxicillin');
INSERT INTO strukretur_t (norec, tglretur, noretur, strukresepfk, objectpegawaifk, objectruanganfk, statusenabled) VALUES
  ('r1', '2024-03-01 09:00', 'RT-0001', 'sr1', 31, 41, true),
  ('r2', '2024-03-01 10:00', 'RT-0002', NULL, 31, 41, true),
  ('r3', '2024-03-01 11:00', 'RT-0003', 'sr1', 31, 41, false),
  ('r4', '2024-02-29 23:00', 'RT-0004', 'sr1', 31, 41, true),
  ('r5', '2024-03-01 12:00', 'RT-0005', 'sr1', 31, 41, NULL);
INSERT INTO pelayananpasienretur_t (norec, strukreturfk, produkfk, jeniskemasanfk, satuanviewfk, jumlah, hargajual,
                                    hargasatuan, hargadiscount, jasa) VALUES
  ('l1', 'r1', 601, 1, 1, 2, 5000, 5000, 500, 1000),
  ('l2', 'r1', 602, 1, 1, 1, 12000, 12000, NULL, NULL),
  ('l3', 'r1', 999, 1, 1, 1, 70000, 70000, NULL, NULL),
  ('l4', 'r1', 601, 9, 1, 1, 70000, 70000, NULL, NULL),
  ('l5', 'r1', 601, 1, 9, 1, 70000, 70000, NULL, NULL),
  ('l6', 'r2', 601, 1, 1, 3, 1000, 1000, NULL, NULL),
  ('l7', 'r3', 601, 1, 1, 1, 70000, 70000, NULL, NULL),
  ('l8', 'r4', 601, 1, 1, 1, 70000, 70000, NULL, NULL),
  ('l9', 'r5', 601, 1, 1, 1, 70000, 70000, NULL, NULL);
)";

// The returns report prints under this printer key, although the request names it
// cetak-RekapReturObat.
const QString MedicineReturnsPrintKey = QStringLiteral("LaporanPenjualanHarianFarmasi");

// Loads the returns and gives the report a printer folder before the base SetUp() runs, so that
// the test only has to ask and read the PDFs back.
class MedicineReturns : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(MedicineReturnsFixture));
        usePrinterFolder(MedicineReturnsPrintKey);
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(MedicineReturns, PrintTheEnabledReturnsOfThePeriodLineByLineWithTheirTotal)
{
    // The first value plays no part.
    for (const char *first : {"", "x"}) {
        // The two requests differ in this value alone. Nothing is removed between them, so the
        // folder ends up with one PDF for each.
        SCOPED_TRACE(first);
        EXPECT_EQ(request("/printvb/farmasi?cetak-RekapReturObat=" + QByteArray(first)
                          + "&a=2024-03-01&b=2024-03-01+23:59:59&c=Dewi&view=false")
                      .toStdString(),
                  R"({"Status":"Cetak Detail Penjualan Obat Non Layanan"})");
    }
    const QStringList printed = printedTexts(MedicineReturnsPrintKey);
    // Both documents are indexed below, so any other number has to stop the test here.
    ASSERT_EQ(printed.size(), 2);
    QStringList rows[2], lines;
    // A table row is known by the date it starts with. The period line holds dates too, but starts
    // with "Periode" and writes them year first, so it lands among the other lines.
    static const QRegularExpression dated(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} "));
    for (int document = 0; document < 2; ++document) {
        for (const QString &line : printed[document].split(u'\n')) {
            // simplified() turns the gaps between columns into single blanks, which lets a row be
            // compared as one string; an empty column leaves no trace in it.
            const QString one = line.simplified();
            if (dated.match(one).hasMatch())
                rows[document] << one;
            else if (document == 0 && !one.isEmpty())
                lines << one;
        }
    }
    // The order of the two PDFs does not matter, as their rows must be equal.
    EXPECT_EQ(rows[0], rows[1]);
    // A line's total is its price less its discount times its quantity, plus its fee, a
    // discount or fee never entered counting 0.
    const QStringList expected = {
        "01/03/2024 RT-0001 REG-001 RM-001 AHMAD Apt. Sari Depo RJ 601 Paracetamol Tablet Non Racikan 2 5.000,00 "
        "500,00 10.000,00",
        "01/03/2024 RT-0001 REG-001 RM-001 AHMAD Apt. Sari Depo RJ 602 Amoxicillin Tablet Non Racikan 1 12.000,00 "
        "12.000,00",
        "01/03/2024 RT-0002 Apt. Sari Depo RJ 601 Paracetamol Tablet Non Racikan 3 1.000,00 3.000,00",
    };
    // The first row works out as (5000 - 500) x 2 + 1000 = 10.000,00. RT-0002 has no prescription
    // and still prints, with its patient columns empty. Left out are l3, l4 and l5, whose product,
    // packaging or unit is missing, and l7, l8 and l9, whose return is disabled, a day early or
    // without a status.
    EXPECT_EQ(rows[0], expected) << rows[0].join(u'\n').toStdString();
    // The quantities add up to 2 + 1 + 3 = 6 and the totals to 10.000 + 12.000 + 3.000 = 25.000.
    // Each line to be left out is priced at 70000, so a single one slipping in would show plainly
    // in this sum.
    EXPECT_TRUE(lines.contains(QStringLiteral("TOTAL 6 25.000,00"))) << lines.join(u'\n').toStdString();
    // The period repeats a and b as they were sent, with the "+" read as a blank, and not in the
    // day-first form of the rows.
    EXPECT_TRUE(lines.contains(QStringLiteral("Periode : 2024-03-01 s/d 2024-03-01 23:59:59")));
    EXPECT_TRUE(lines.contains(QStringLiteral("LAPORAN RETUR OBAT DAN ALAT KESEHATAN")));
}
