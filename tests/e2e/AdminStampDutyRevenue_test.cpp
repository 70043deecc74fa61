// The administration and stamp-duty revenue list, asked for over HTTP as the cashier's page
// asks and read back from the preview PDF it leaves.
#include "tests/support/DocumentTest.h"

namespace {

// Two registrations in two last rooms; administration and stamp-duty lines (product type
// 1296) at the period's bounds and outside them, and a consultation line.
const char *const Fixture = R"(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-0001', 'Ahmad Wijaya'), (2, 'RM-0002', 'Siti Aminah');
INSERT INTO ruangan_m (id, namaruangan) VALUES (31, 'Poli Penyakit Dalam'), (32, 'Poli Anak');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk) VALUES (1296, 'Administrasi'), (1, 'Konsultasi');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (10011571, 'Biaya Administrasi', 1296), (10011574, 'Materai 10.000', 1296), (501, 'Konsultasi Dokter', 1);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk) VALUES
  ('pd1', 'REG-A', 1, '2024-03-01 07:15', 31), ('pd2', 'REG-B', 2, '2024-02-28 21:40', 32);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'pd1', 31), ('apd2', 'pd2', 32);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES
  ('pp1', 'apd1', 10011571, '2024-03-01 08:00', 1, 25000.50),
  ('pp2', 'apd1', 10011574, '2024-03-31 23:59', 1, 10000),
  ('pp3', 'apd1', 501, '2024-03-01 08:00', 1, 150000),
  ('pp4', 'apd2', 10011571, '2024-03-05 09:00', 1, 25000),
  ('pp5', 'apd2', 10011574, '2024-04-01 00:00', 1, 99000),
  ('pp6', 'apd2', 10011571, '2024-02-29 23:59', 1, 88000);
)";

class AdminStampDutyRevenue : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(Fixture));
        usePrinterFolder(QStringLiteral("LaporanPenerimaan"));
        DocumentTest::SetUp();
    }

    // The preview one request left, its blanks made one; empty when it left none.
    QString preview(const QByteArray &values)
    {
        const qsizetype before = previewTexts().size();
        EXPECT_EQ(request("/printvb/kasir?cetak-laporan-pendapatan-adminmaterai=" + values).toStdString(),
                  R"({"Status":"Cetak Laporan","by":"ul@norwik"})");
        return oneLine(previewTexts().value(before));
    }
};

} // namespace

TEST_F(AdminStampDutyRevenue, ListsTheAdministrationLinesOfThePeriodByRoom)
{
    // Junk in the values the list does not read, and in the view place.
    const QString list = preview("xx&tglAwal=2024-03-01+00:00&tglAkhir=2024-03-31+23:59&p=Dewi+Lestari"
                                 "&d=abc&l=1,x&r=zz&view=false");
    for (const char *part : {"LAPORAN PENDAPATAN ADMINISTRASI DAN MATERAI", "Dicetak oleh : Dewi Lestari",
                             "Ruangan : Poli Anak", "REG-B RM-0002 SITI AMINAH 28/02/2024 21:40 05-03-2024 09:00",
                             "10011571 Biaya Administrasi 25.000,00", "Total Ruangan 25.000,00",
                             "Ruangan : Poli Penyakit Dalam", "REG-A RM-0001 AHMAD WIJAYA 01/03/2024 07:15 01-03-2024 08:00",
                             "10011571 Biaya Administrasi 25.000,50",
                             "31-03-2024 23:59 10011574 Materai 10.000 10.000,00", "Total Ruangan 35.000,50",
                             "TOTAL 60.000,50"}) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(list.contains(oneLine(QString::fromUtf8(part)))) << list.toStdString();
    }
    for (const char *absent : {"Konsultasi", "99.000", "88.000"})
        EXPECT_FALSE(list.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(printedTexts(QStringLiteral("LaporanPenerimaan")).isEmpty());
}

TEST_F(AdminStampDutyRevenue, ShowsThePeriodInTheWorkstationsShortMonths)
{
    const QString list = preview("&tglAwal=2024-05-01+00:00&tglAkhir=2024-12-31+23:59&p=&d=&l=&r=");
    EXPECT_TRUE(list.contains(oneLine(QStringLiteral("Periode : 2024 Mei 01 s/d 2024 Des 31"))))
        << list.toStdString();
}
