// The vaccine usage reports, in detail and in recap per room, asked for over HTTP and read
// back from the printed PDF.
#include "tests/support/DocumentTest.h"

namespace {

// Vaccines given on 1 March 2024: one line with two staff members, one with none, one in
// a visit without a room, a vaccine only the detail counts, a medicine that is no vaccine,
// and a vaccine of the next day. BAYI SATU has two addresses.
const char *const VaccineUsageFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna'), (12, 'Bidan Sri');
INSERT INTO jeniskelamin_m (id, jeniskelamin) VALUES (1, 'Laki-laki'), (2, 'Perempuan');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, namaibu) VALUES
  (1, 'RM-001', 'BAYI SATU', 2, '2024-01-15', 'SITI'), (2, 'RM-002', 'BAYI DUA', 1, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Melati'), (2, 1, 'Jl. Kenanga');
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (32, 'Poli Anak', 18);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (3, 'Vial');
INSERT INTO produk_m (id, namaproduk, kdproduk, objectsatuanstandarfk) VALUES
  (10017198, 'Vaksin BCG', 'VKS-BCG', 3), (18861, 'Vaksin Polio', 'VKS-POL', 3), (601, 'Paracetamol', 'OBT-601', NULL),
  (1002116846, 'Vaksin Rotavirus', 'VKS-ROT', 3);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk) VALUES
  ('pd1', 'REG-001', 1, 1), ('pd2', 'REG-002', 2, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'pd1', 32), ('apd2', 'pd2', NULL);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES
  ('v1', 'apd1', 10017198, '2024-03-01 08:00', 1, 50000),
  ('v2', 'apd1', 18861, '2024-03-01 08:05', 2, 30000),
  ('v3', 'apd2', 10017198, '2024-03-01 09:00', 1, 50000),
  ('v4', 'apd1', 601, '2024-03-01 09:30', 5, 1000),
  ('v5', 'apd1', 1002116846, '2024-03-01 10:00', 1, 200000),
  ('v6', 'apd1', 10017198, '2024-03-02 08:00', 1, 50000);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk) VALUES
  ('ppp1', 'v1', 11), ('ppp2', 'v1', 12), ('ppp3', 'v3', 12);
)";

const QString VaccineUsagePrintKey = QStringLiteral("LaporanPenjualanHarianFarmasi");
const char *const VaccineUsageAnswer = R"({"Status":"Cetak Detail Penjualan Obat Non Layanan"})";

class VaccineUsage : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(VaccineUsageFixture));
        usePrinterFolder(VaccineUsagePrintKey);
        DocumentTest::SetUp();
    }

    QByteArray target(const char *key, const char *view) const
    {
        return "/printvb/farmasi?" + QByteArray(key) + "=&a=2024-03-01&b=2024-03-01+23:59:59&c=Dewi&view=" + view;
    }
};

} // namespace

TEST_F(VaccineUsage, DetailsEachVaccineGivenByPatientAndStaffMember)
{
    EXPECT_EQ(request(target("cetak-detailPemakaianVaksin", "false")).toStdString(), VaccineUsageAnswer);
    const QStringList printed = printedTexts(VaccineUsagePrintKey);
    ASSERT_EQ(printed.size(), 1);
    const QStringList lines = linesOf(printed[0]);
    // By the vaccine's name, last first; a line with two staff members is a row for each.
    const QStringList rows = lines.filter(QStringLiteral("01-03-2024"));
    const QStringList expected = {
        "01-03-2024 Vaksin Rotavirus 1002116846 VKS-ROT Vial REG-001 RM-001 BAYI SATU 15-01-2024 P Jl. Melati SITI "
        "Umum Poli Anak 1 200.000,00 200.000,00",
        "01-03-2024 Vaksin Polio 18861 VKS-POL Vial REG-001 RM-001 BAYI SATU 15-01-2024 P Jl. Melati SITI Umum "
        "Poli Anak 2 30.000,00 60.000,00",
        "01-03-2024 Vaksin BCG 10017198 VKS-BCG Vial REG-001 RM-001 BAYI SATU 15-01-2024 P Jl. Melati SITI Bidan Sri "
        "Umum Poli Anak 1 50.000,00 50.000,00",
        "01-03-2024 Vaksin BCG 10017198 VKS-BCG Vial REG-001 RM-001 BAYI SATU 15-01-2024 P Jl. Melati SITI dr. Ratna "
        "Umum Poli Anak 1 50.000,00 50.000,00",
        "01-03-2024 Vaksin BCG 10017198 VKS-BCG Vial REG-002 RM-002 BAYI DUA L Bidan Sri 1 50.000,00 50.000,00",
    };
    EXPECT_EQ(rows, expected) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("TOTAL 6 410.000,00"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Periode : 2024-03-01 s/d 2024-03-01 23:59:59")));
}

TEST_F(VaccineUsage, RecapsEachRoomWithAColumnPerVaccine)
{
    EXPECT_EQ(request(target("cetak-RekapPemakaianVaksin", "false")).toStdString(), VaccineUsageAnswer);
    const QStringList printed = printedTexts(VaccineUsagePrintKey);
    ASSERT_EQ(printed.size(), 1);
    const QStringList lines = linesOf(printed[0]);
    const QString zeros = QStringLiteral(" 0").repeated(20);
    // vks1 counts the BCG vaccine, vks3 the polio vaccine; a visit without a room is a row
    // of its own without a name.
    EXPECT_TRUE(lines.contains(QStringLiteral("Poli Anak 1 0 2") + zeros)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("1 0 0") + zeros)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("TOTAL 2 0 2") + zeros)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("LAPORAN REKAP PEMAKAIAN VAKSIN")));
    // The columns are headed with the vaccines' names, wrapped in the heading, where the
    // hospital's product list has them; the rest with their product ids.
    const QString heading = lines.mid(0, lines.indexOf(QStringLiteral("Poli Anak 1 0 2") + zeros)).join(u' ');
    for (const char *word : {"Ruangan Vaksin", "BCG", "Polio", "18858"})
        EXPECT_TRUE(heading.contains(QLatin1String(word))) << word << "\n" << heading.toStdString();
    EXPECT_FALSE(heading.contains(QStringLiteral("VKS"))) << heading.toStdString();
    EXPECT_FALSE(heading.contains(QStringLiteral("Paracetamol"))) << heading.toStdString();
}

TEST_F(VaccineUsage, PreviewsTheReportItsMemberMade)
{
    EXPECT_EQ(request(target("cetak-RekapPemakaianVaksin", "")).toStdString(), VaccineUsageAnswer);
    EXPECT_EQ(request(target("cetak-detailPemakaianVaksin", "False")).toStdString(), VaccineUsageAnswer);
    QStringList titles;
    for (const QString &preview : previewTexts())
        titles << linesOf(preview).filter(QStringLiteral("PEMAKAIAN VAKSIN"));
    titles.sort();
    EXPECT_EQ(titles, QStringList({QStringLiteral("LAPORAN DETAIL PEMAKAIAN VAKSIN"),
                                   QStringLiteral("LAPORAN REKAP PEMAKAIAN VAKSIN")}));
    EXPECT_TRUE(printedTexts(VaccineUsagePrintKey).isEmpty());
}
