// The cashier's receipt recap, the company-payer receipt list and the medical-fee lists
// split by the hour of registration, asked for over HTTP as the cashier's pages ask and
// read back from the printed PDF.
#include "tests/support/CashierReportTest.h"


namespace {

// March 2024: the 6th is a Wednesday, the 9th a Saturday, the 10th a Sunday, the 11th a
// Monday. In office hours: REG-A (Wed 07:00), REG-B (Wed 12:59), REG-E (Sat 13:00),
// REG-F (Sun 06:59); off hours: REG-C (Wed 13:00), REG-D (Wed 23:00), REG-G (Mon 06:59).
// REG-A: a bill paid in cash and by debit card (cashier Dewi), two visits of one room and
//        doctor, a medicine with a medical fee, a paramedic fee.
// REG-B: one bill over two visits in two rooms of two doctors, the registration Ratna's
//        (cashier Budi, cash).
// REG-C: two bills, one paid in cash (Dewi), one without receipt.
// REG-D: an insurer's patient's bill without receipt.
// REG-E: a company patient's bill of two service rows (Budi, cash), the guarantor's part
//        larger than the patient's; registered by Sari.
// REG-F: a company patient's bill without receipt.
// REG-G: a service without a bill.
// April 2024: REG-H (Wed 13:30, off hours), an insurer's patient's two bills, the later
// paid by debit card, and a medical fee whose service row names no bill of its own.
const char *const CashierRecapAndFeeHoursFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (6, 'Budi Santoso'),
  (11, 'dr. Ratna Wulandari, Sp.PD'), (12, 'dr. Hendra Gunawan'), (21, 'Sari Puspita'), (22, 'Yuni Astuti');
INSERT INTO loginuser_s VALUES (5, 'kasir1', 5), (6, 'kasir2', 6);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-0001', 'Ahmad'), (2, 'RM-0002', 'Siti'),
  (3, 'RM-0003', 'Budi'), (4, 'RM-0004', 'Rina'), (5, 'RM-0005', 'Joko'), (6, 'RM-0006', 'Wati'), (7, 'RM-0007', 'Tono');
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Penyakit Dalam', 18),
  (32, 'Poli Anak', 18), (40, 'Kasir Rawat Jalan', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (5, 'Perusahaan');
INSERT INTO carabayar_m VALUES (1, 'Tunai'), (2, 'Kartu Debit');
INSERT INTO kelompokproduk_m VALUES (1, 'Tindakan'), (6, 'Obat'), (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES
  (1, 'Konsultasi', 26), (2, 'Tindakan', 1), (97, 'Obat', 6);
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1), (2, 'Tindakan', 2), (97, 'Obat', 97);
INSERT INTO produk_m VALUES (501, 'Konsultasi', 1), (503, 'Infus', 2), (601, 'Parasetamol', 97);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk, objectpegawaifk,
                            objectruanganlastfk) VALUES
  ('pd1', 'REG-A', 1, '2024-03-06 07:00', 1, NULL, 31), ('pd2', 'REG-B', 2, '2024-03-06 12:59', 1, 11, 32),
  ('pd3', 'REG-C', 3, '2024-03-06 13:00', 1, NULL, 32), ('pd4', 'REG-D', 4, '2024-03-06 23:00', 2, NULL, 31),
  ('pd5', 'REG-E', 5, '2024-03-09 13:00', 5, 21, 31), ('pd6', 'REG-F', 6, '2024-03-10 06:59', 5, 22, 32),
  ('pd7', 'REG-G', 7, '2024-03-11 06:59', 1, NULL, 31);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('apd1', 'pd1', 31, 11), ('apd1b', 'pd1', 31, 11), ('apd2', 'pd2', 31, 11), ('apd3', 'pd2', 32, 12),
  ('apd4', 'pd3', 32, 12), ('apd5', 'pd4', 31, 11), ('apd6', 'pd5', 31, 12), ('apd7', 'pd6', 32, 11),
  ('apd8', 'pd7', 31, 11);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan, nosbmlastfk, statusenabled) VALUES
  ('sp1', 'pd1', 1, '2024-03-06 09:00', 150000, NULL, 'sbm1', NULL),
  ('sp2', 'pd2', 2, '2024-03-06 14:00', 200000, NULL, 'sbm2', NULL),
  ('sp3', 'pd3', 3, '2024-03-06 15:00', 100000, NULL, 'sbm3', NULL),
  ('sp4', 'pd3', 3, '2024-03-06 16:00', 50000, NULL, NULL, NULL),
  ('sp5', 'pd4', 4, '2024-03-07 08:00', 0, 175000, NULL, NULL),
  ('sp6', 'pd5', 5, '2024-03-09 15:00', 50000, 300000, 'sbm6', NULL),
  ('sp7', 'pd6', 6, '2024-03-10 09:00', 400000, 100000, NULL, NULL),
  ('sp9', 'pd1', 1, '2024-03-06 10:00', 999000, NULL, NULL, false);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, objectpegawaipenerimafk, objectruanganfk) VALUES
  ('sbm1', 'sp1', 5, 40), ('sbm2', 'sp2', 6, 40), ('sbm3', 'sp3', 5, 40), ('sbm6', 'sp6', 6, 40);
INSERT INTO strukbuktipenerimaancarabayar_t VALUES
  ('c1a', 'sbm1', 1), ('c1b', 'sbm1', 2), ('c2', 'sbm2', 1), ('c3', 'sbm3', 1), ('c6', 'sbm6', 1);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('pp1', 'apd1', 501, '2024-03-06 07:10', 1, 150000, NULL, 'sp1'),
  ('pp11', 'apd1', 601, '2024-03-06 07:20', 1, 5000, NULL, 'sp1'),
  ('pp2', 'apd2', 501, '2024-03-06 13:10', 1, 120000, NULL, 'sp2'),
  ('pp3', 'apd3', 503, '2024-03-06 13:30', 1, 80000, NULL, 'sp2'),
  ('pp4', 'apd4', 501, '2024-03-06 13:20', 1, 100000, NULL, 'sp3'),
  ('pp5', 'apd4', 503, '2024-03-06 13:40', 1, 50000, NULL, 'sp4'),
  ('pp6', 'apd5', 501, '2024-03-06 23:10', 1, 175000, NULL, 'sp5'),
  ('pp7', 'apd6', 501, '2024-03-09 13:10', 1, 150000, NULL, 'sp6'),
  ('pp8', 'apd6', 503, '2024-03-09 13:30', 1, 200000, NULL, 'sp6'),
  ('pp9', 'apd7', 501, '2024-03-10 07:10', 1, 500000, NULL, 'sp7'),
  ('pp10', 'apd8', 501, '2024-03-11 07:10', 1, 60000, NULL, NULL),
  ('pp19', 'apd1', 501, '2024-03-06 09:30', 1, 999000, NULL, 'sp9');
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah, strukfk) VALUES
  ('d1', 'pp1', 35, 100000, NULL, 1, 'sp1'), ('d1p', 'pp1', 25, 20000, NULL, 1, 'sp1'),
  ('d11', 'pp11', 35, 5000, NULL, 1, 'sp1'),
  ('d2', 'pp2', 35, 80000, NULL, 1, 'sp2'), ('d3', 'pp3', 35, 60000, 2500, 1, 'sp2'), ('d3p', 'pp3', 25, 10000, NULL, 1, 'sp2'),
  ('d4', 'pp4', 35, 70000, NULL, 1, 'sp3'), ('d5', 'pp5', 35, 30000, NULL, 1, 'sp4'),
  ('d6', 'pp6', 35, 90000, NULL, 1, 'sp5'), ('d7', 'pp7', 35, 50000, NULL, 1, 'sp6'),
  ('d9', 'pp9', 35, 45000, NULL, 1, 'sp7'), ('d10', 'pp10', 35, 40000, NULL, 1, NULL),
  ('d19', 'pp19', 35, 999000, NULL, 1, 'sp9');
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalharusdibayar, totalsudahdibayar, totalbiaya, noverifikasi) VALUES
  ('spp6', 'sp6', 300000, 50000, 50000, 350000, 'VER-6'), ('spp7', 'sp7', 100000, 400000, 0, 500000, 'VER-7'),
  ('spp5', 'sp5', 175000, 0, 0, 175000, 'VER-5');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (8, 'RM-0008', 'Yanti');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk) VALUES
  ('pd8', 'REG-H', 8, '2024-04-03 13:30', 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES ('apd9', 'pd8', 31, 11);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan, nosbmlastfk) VALUES
  ('sp10', 'pd8', 8, '2024-04-03 14:00', 0, 100000, 'sbm10'), ('sp11', 'pd8', 8, '2024-04-03 13:45', 0, 5000, NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, objectpegawaipenerimafk, objectruanganfk) VALUES ('sbm10', 'sp10', 5, 40);
INSERT INTO strukbuktipenerimaancarabayar_t VALUES ('c10', 'sbm10', 2);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('pp20', 'apd9', 501, '2024-04-03 13:40', 1, 100000, NULL, NULL);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah, strukfk) VALUES
  ('d20', 'pp20', 35, 70000, NULL, 1, NULL);
)";

const QString ListKey = QStringLiteral("LaporanPenerimaan");
const QString RecapKey = QStringLiteral("RekapPenerimaan");
const QByteArray Period = "tglAwal=2024-03-01+00:00:00&tglAkhir=2024-03-31+23:59:59";
const QByteArray ReceiptStatus = R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})";
const QByteArray RecapStatus = R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})";
const QByteArray CompanyStatus = R"({"Status":"Cetak Laporan Penerimaan Kasir Perusahaan","by":"ul@norwik"})";

const QStringList Registrations = {"REG-A", "REG-B", "REG-C", "REG-D", "REG-E", "REG-F", "REG-G"};

class CashierRecapAndFeeHours : public CashierReportTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CashierRecapAndFeeHoursFixture));
        usePrinterFolder(ListKey);
        usePrinterFolder(RecapKey);
        CashierReportTest::SetUp();
    }

    // The registrations of the fixture that the text lists are those, and no other.
    static void expectListed(const QString &text, const QStringList &listed)
    {
        expectRegistrations(text, Registrations, listed);
    }

    QStringList recap(const QByteArray &kasir, const QByteArray &ruangan, const QByteArray &dokter)
    {
        return print(RecapKey,
                     "cetak-rekap-penerimaan=" + kasir + "&" + Period + "&idRuangan=" + ruangan + "&idDokter=" + dokter
                         + "&NamaKasir=Dewi+Lestari&view=false",
                     RecapStatus);
    }

    // The values in the order the cashier's page sends them: p3 the doctor, p4 the room,
    // p5 the registering employee.
    QStringList companyPayers(const QByteArray &p3, const QByteArray &p4, const QByteArray &p5)
    {
        return print(ListKey,
                     "cetak-laporan-penerimaan-kasir-perusahaan=Dewi+Lestari&" + Period + "&p3=" + p3 + "&p4=" + p4
                         + "&p5=" + p5 + "&view=false",
                     CompanyStatus);
    }

    QStringList feeList(const char *key, const QByteArray &ruangan, const QByteArray &dokter, const QByteArray &kasir = "")
    {
        return print(ListKey,
                     QByteArray(key) + "=" + kasir + "&" + Period + "&idRuangan=" + ruangan + "&idDokter=" + dokter
                         + "&nama=Budi+Santoso&view=false",
                     ReceiptStatus);
    }
};

} // namespace

TEST_F(CashierRecapAndFeeHours, TheRecapPutsABillOnceAndEachFeeUnderTheDoctorWhoEarnedItSoTheGroupsAddUpToTheTotal)
{
    const QStringList lines = recap("", "", "");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    EXPECT_TRUE(text.contains(QStringLiteral("REKAP PENERIMAAN KASIR")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nama Kasir : Dewi Lestari")));

    // Counts CH KK JM, then cash, other methods, guarantor, medical and paramedic fee.
    const QStringList expected[] = {
        // Two methods and two visits of one room and doctor: one line, one bill.
        {"REG-A", "Dewi Lestari", "Poli Penyakit Dalam", "0 1 0 0,00 150.000,00 0,00 105.000,00 20.000,00"},
        // Two rooms and doctors: the bill once, on the visit of the registration's own doctor;
        // each visit with the fees earned on its lines.
        {"REG-B", "Budi Santoso", "Poli Penyakit Dalam", "1 0 0 200.000,00 0,00 0,00 80.000,00 0,00"},
        {"REG-B", "Budi Santoso", "Poli Anak", "0 0 0 0,00 0,00 0,00 57.500,00 10.000,00"},
        {"REG-C", "Dewi Lestari", "Poli Anak", "1 0 0 100.000,00 0,00 0,00 70.000,00 0,00"},
        // Without a receipt: no cashier, neither cash nor another method.
        {"REG-C", "Poli Anak", "0 0 0 0,00 0,00 0,00 30.000,00 0,00"},
        {"REG-D", "Poli Penyakit Dalam", "0 0 1 0,00 0,00 175.000,00 90.000,00 0,00"},
        {"REG-E", "Budi Santoso", "Poli Penyakit Dalam", "0 0 1 0,00 0,00 300.000,00 50.000,00 0,00"},
        {"REG-F", "Poli Anak", "0 0 1 0,00 0,00 100.000,00 45.000,00 0,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("REG-A")), 1);
    EXPECT_EQ(text.count(QStringLiteral("REG-B")), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("999.000")));
    EXPECT_FALSE(text.contains(QStringLiteral("REG-G")));

    const qsizetype hendra = lines.indexOf(QStringLiteral("Dokter : dr. Hendra Gunawan"));
    const qsizetype ratna = lines.indexOf(QStringLiteral("Dokter : dr. Ratna Wulandari, Sp.PD"));
    ASSERT_GE(hendra, 0) << text.toStdString();
    EXPECT_GT(ratna, hendra);
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Hendra Gunawan", "1 0 1 100.000,00 0,00 300.000,00 207.500,00 10.000,00"})
                     .isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Ratna Wulandari, Sp.PD",
                                  "1 1 2 200.000,00 150.000,00 275.000,00 320.000,00 20.000,00"})
                     .isEmpty());
    // The two groups, added.
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "2 1 3 300.000,00 150.000,00 575.000,00 527.500,00 30.000,00"}).isEmpty());
}

TEST_F(CashierRecapAndFeeHours, TheRecapFiltersNarrowByCashierDoctorAndRoomOfTheVisit)
{
    const struct {
        const char *kasir;
        const char *ruangan;
        const char *dokter;
        QStringList registrations;
        const char *total;
    } cases[] = {
        {"5", "", "", {"REG-A", "REG-C"}, "1 1 0 100.000,00 150.000,00 0,00 175.000,00 20.000,00"},
        {"", "", "12", {"REG-B", "REG-C", "REG-E"}, "2 0 1 300.000,00 0,00 300.000,00 207.500,00 10.000,00"},
        {"", "32", "", {"REG-B", "REG-C", "REG-F"}, "2 0 1 300.000,00 0,00 100.000,00 202.500,00 10.000,00"},
        {"", "32", "11", {"REG-F"}, "0 0 1 0,00 0,00 100.000,00 45.000,00 0,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kasir) + "/" + c.ruangan + "/" + c.dokter);
        const QStringList lines = recap(c.kasir, c.ruangan, c.dokter);
        const QString text = lines.join(u'\n');
        expectListed(text, c.registrations);
        EXPECT_FALSE(lineWith(lines, {"TOTAL", c.total}).isEmpty()) << text.toStdString();
    }
}

TEST_F(CashierRecapAndFeeHours, ARecapThatFailsShowsTheBoxPrintsNothingAndAnswersAfterIt)
{
    // A cashier id that is no number fails the query.
    EXPECT_TRUE(recap("kasir1", "", "").isEmpty());
    const QString output = program.output();
    const qsizetype box = output.indexOf(QStringLiteral("] 0 crRekapPenerimaan: the query failed"));
    EXPECT_GE(box, 0) << output.toStdString();
    EXPECT_TRUE(output.mid(box).contains(QStringLiteral("invalid input syntax for type integer")))
        << output.toStdString();
    // The program goes on: the next request prints.
    EXPECT_FALSE(recap("", "", "").isEmpty());
}

TEST_F(CashierRecapAndFeeHours, TheCompanyPayerListListsEachGuarantorBillOfCompanyPatientsOnce)
{
    const QStringList lines = companyPayers("", "", "");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENERIMAAN KASIR PERUSAHAAN")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kasir : Dewi Lestari")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));
    // What the patient owes, the guarantor's share, the difference (negative when the
    // guarantor's share is larger).
    EXPECT_FALSE(lineWith(lines, {"09/03/2024 15:00", "REG-E", "RM-0005", "Joko", "Poli Penyakit Dalam", "Sari Puspita",
                                  "50.000,00 300.000,00 -250.000,00"})
                     .isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"REG-F", "Wati", "Poli Anak", "Yuni Astuti", "400.000,00 100.000,00 300.000,00"}).isEmpty());
    EXPECT_EQ(text.count(QStringLiteral("REG-E")), 1);
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "450.000,00 400.000,00 50.000,00"}).isEmpty());
    expectListed(text, {"REG-E", "REG-F"});

    // p5 is the registering employee, p4 the registration's last room, p3 nothing.
    const struct {
        const char *p3, *p4, *p5;
        QStringList registrations;
    } cases[] = {
        {"", "", "21", {"REG-E"}},
        {"21", "", "", {"REG-E", "REG-F"}},
        {"", "32", "", {"REG-F"}},
        {"", "32", "21", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.p3) + "/" + c.p4 + "/" + c.p5);
        expectListed(companyPayers(c.p3, c.p4, c.p5).join(u'\n'), c.registrations);
    }
}

TEST_F(CashierRecapAndFeeHours, TheRevenueListsListEachMedicalFeeRowOnceOfTheirHoursUnderItsDoctor)
{
    const QStringList inHours = feeList("cetak-laporan-pendapatan-remun", "", "", "6");
    ASSERT_FALSE(inHours.isEmpty()) << program.output().toStdString();
    const QString inText = inHours.join(u'\n');
    EXPECT_TRUE(inText.contains(QStringLiteral("LAPORAN PENDAPATAN JASA MEDIS DALAM JAM KERJA")));
    EXPECT_TRUE(inText.contains(QStringLiteral("Dicetak oleh : Budi Santoso")));
    EXPECT_TRUE(inText.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));
    expectListed(inText, {"REG-A", "REG-B", "REG-E", "REG-F"});
    // Amounts karcis embos konsul tindakan diskon, then the marks CC PJ verif SBM.
    const QStringList inExpected[] = {
        // Paid two ways: one line, not cash. The medicine and the paramedic fee are not listed.
        {"REG-A", "RM-0001", "AHMAD", "Umum", "Poli Penyakit Dalam", "0,00 0,00 100.000,00 0,00 0,00 v - v v"},
        {"REG-B", "SITI", "Poli Penyakit Dalam", "0,00 0,00 80.000,00 0,00 0,00 - - v v"},
        {"REG-B", "SITI", "Poli Anak", "0,00 0,00 0,00 60.000,00 2.500,00 - - v v"},
        {"REG-E", "JOKO", "Perusahaan", "0,00 0,00 50.000,00 0,00 0,00 - v v v"},
        {"REG-F", "WATI", "Perusahaan", "0,00 0,00 45.000,00 0,00 0,00 - v v -"},
    };
    for (const QStringList &parts : inExpected)
        EXPECT_FALSE(lineWith(inHours, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << inText.toStdString();
    // The cancelled bill's 999,000 earned nothing.
    EXPECT_EQ(inText.count(QStringLiteral("AHMAD")), 1);
    EXPECT_FALSE(inText.contains(QStringLiteral("999.000,00"))) << inText.toStdString();
    const qsizetype hendra = inHours.indexOf(QStringLiteral("Dokter : dr. Hendra Gunawan"));
    ASSERT_GE(hendra, 0) << inText.toStdString();
    EXPECT_GT(inHours.indexOf(QStringLiteral("Dokter : dr. Ratna Wulandari, Sp.PD")), hendra);
    EXPECT_FALSE(lineWith(inHours, {"Jumlah dr. Hendra Gunawan", "0,00 0,00 50.000,00 60.000,00 2.500,00"}).isEmpty())
        << inText.toStdString();
    EXPECT_FALSE(lineWith(inHours, {"TOTAL", "0,00 0,00 275.000,00 60.000,00 2.500,00"}).isEmpty());

    const QStringList offHours = feeList("cetak-laporan-pendapatan-ffs", "", "");
    const QString offText = offHours.join(u'\n');
    EXPECT_TRUE(offText.contains(QStringLiteral("LAPORAN PENDAPATAN JASA MEDIS LUAR JAM KERJA")));
    expectListed(offText, {"REG-C", "REG-D", "REG-G"});
    const QStringList offExpected[] = {
        // Each row of a registration of two bills once, with its own bill's marks.
        {"REG-C", "BUDI", "0,00 0,00 70.000,00 0,00 0,00 - - v v"},
        {"REG-C", "BUDI", "0,00 0,00 0,00 30.000,00 0,00 - - v -"},
        {"REG-D", "RINA", "BPJS", "0,00 0,00 90.000,00 0,00 0,00 - v v -"},
        // Without a bill.
        {"REG-G", "TONO", "0,00 0,00 40.000,00 0,00 0,00 - - - -"},
    };
    for (const QStringList &parts : offExpected)
        EXPECT_FALSE(lineWith(offHours, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << offText.toStdString();
    EXPECT_EQ(offText.count(QStringLiteral("BUDI")), 2);
    EXPECT_FALSE(lineWith(offHours, {"TOTAL", "0,00 0,00 200.000,00 30.000,00 0,00"}).isEmpty()) << offText.toStdString();

    // The room and doctor narrow both lists; the cashier value changes nothing.
    expectListed(feeList("cetak-laporan-pendapatan-remun", "32", "").join(u'\n'), {"REG-B", "REG-F"});
    expectListed(feeList("cetak-laporan-pendapatan-ffs", "", "11", "5").join(u'\n'), {"REG-D", "REG-G"});
}

TEST_F(CashierRecapAndFeeHours, ARowThatNamesNoBillIsListedOnceUnderItsRegistrationsLatestBill)
{
    const QStringList lines = print(ListKey,
                                    "cetak-laporan-pendapatan-ffs=&tglAwal=2024-04-01+00:00:00&tglAkhir=2024-04-30+23:59:59"
                                    "&idRuangan=&idDokter=&nama=&view=false",
                                    ReceiptStatus);
    const QString text = lines.join(u'\n');
    // Paid by debit card, a guarantor's patient, billed, with a receipt.
    EXPECT_FALSE(lineWith(lines, {"REG-H", "YANTI", "BPJS", "0,00 0,00 70.000,00 0,00 0,00 v v v v"}).isEmpty())
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("YANTI")), 1);
}

TEST_F(CashierRecapAndFeeHours, TheInHoursReceiptsListTheMedicalFeeOfEachBillAndVisitUnderItsCashier)
{
    const QStringList lines = feeList("cetak-laporan-penerimaan-remun", "", "");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENERIMAAN KASIR JASA MEDIS DALAM JAM KERJA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nama Kasir : Budi Santoso")));
    expectListed(text, {"REG-A", "REG-B", "REG-E", "REG-F"});
    const QStringList expected[] = {
        // A receipt of two methods once; the medicine's fee is of no kind.
        {"06/03/2024 09:00", "REG-A", "AHMAD", "Poli Penyakit Dalam", "dr. Ratna", "0,00 0,00 100.000,00 0,00 0,00 v -"},
        {"REG-B", "SITI", "Poli Penyakit Dalam", "0,00 0,00 80.000,00 0,00 0,00 - -"},
        {"REG-B", "SITI", "Poli Anak", "dr. Hendra", "0,00 0,00 0,00 60.000,00 2.500,00 - -"},
        {"REG-E", "JOKO", "0,00 0,00 50.000,00 0,00 0,00 - v"},
        {"REG-F", "WATI", "0,00 0,00 45.000,00 0,00 0,00 v v"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kasir Rawat Jalan")));

    const qsizetype budi = lines.indexOf(QStringLiteral("Kasir : Budi Santoso"));
    const qsizetype dewi = lines.indexOf(QStringLiteral("Kasir : Dewi Lestari"));
    const qsizetype none = lines.indexOf(QStringLiteral("Kasir : -"));
    ASSERT_GE(budi, 0) << text.toStdString();
    EXPECT_GT(dewi, budi);
    EXPECT_GT(none, dewi);
    EXPECT_FALSE(lineWith(lines, {"Jumlah Budi Santoso", "0,00 0,00 130.000,00 60.000,00 2.500,00"}).isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah Dewi Lestari", "0,00 0,00 100.000,00 0,00 0,00"}).isEmpty());
    // The cancelled bill's 999,000 earned nothing.
    EXPECT_FALSE(text.contains(QStringLiteral("999.000,00"))) << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah -", "0,00 0,00 45.000,00 0,00 0,00"}).isEmpty()) << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "0,00 0,00 275.000,00 60.000,00 2.500,00"}).isEmpty());

    expectListed(feeList("cetak-laporan-penerimaan-remun", "", "", "5").join(u'\n'), {"REG-A"});
}

TEST_F(CashierRecapAndFeeHours, TheRecapCountsEachReceiptOfABillInEveryMethodItWasPaidWithItsPart)
{
    givenRows(sharedFixture(QStringLiteral("split_payment.sql")));
    const struct {
        const char *period;
        QStringList line;
        const char *amounts;
    } cases[] = {
        // One receipt paid two ways.
        {"tglAwal=2024-07-01+00:00:00&tglAkhir=2024-07-31+23:59:59", {"REG-SPLIT", "Sari Wulandari", "Poli Gigi"},
         "1 1 0 600.000,00 400.000,00 0,00"},
        // Two receipts: 50,000 + 40,000 in cash, 60,000 by card.
        {"tglAwal=2024-08-01+00:00:00&tglAkhir=2024-08-31+23:59:59", {"REG-TWO", "Sari Wulandari", "Poli Gigi"},
         "1 1 0 90.000,00 60.000,00 0,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.period);
        const QStringList lines = print(RecapKey,
                                        "cetak-rekap-penerimaan=&" + QByteArray(c.period) +
                                            "&idRuangan=&idDokter=&NamaKasir=&view=false",
                                        RecapStatus);
        const QString text = lines.join(u'\n');
        // Counts CH KK JM, then cash, other methods, guarantor, medical and paramedic fee.
        EXPECT_FALSE(lineWith(lines, c.line + QStringList{c.amounts}).isEmpty()) << text.toStdString();
        EXPECT_FALSE(lineWith(lines, {"TOTAL", c.amounts}).isEmpty()) << text.toStdString();
    }
}

TEST_F(CashierRecapAndFeeHours, TheRecapCountsNeitherACancelledReceiptNorACompanysPayment)
{
    givenRows(sharedFixture(QStringLiteral("unusual_receipts.sql")));
    // Whether the company bills' last receipt is the counter's or the company's transfer (in
    // the period for REG-FIRM1, after it for REG-FIRM2): the bill stays with its cashier.
    for (const char *last : {"the counter's receipt", "the company's transfer"}) {
        SCOPED_TRACE(last);
        const QStringList lines = print(RecapKey,
                                        "cetak-rekap-penerimaan=&tglAwal=2024-09-01+00:00:00&tglAkhir=2024-09-30+23:59:59"
                                        "&idRuangan=&idDokter=&NamaKasir=&view=false",
                                        RecapStatus);
        const QString text = lines.join(u'\n');
        // Counts CH KK JM, then cash, other methods, guarantor: REG-CNCL's card receipt alone.
        EXPECT_FALSE(lineWith(lines, {"REG-CNCL", "Nina Kartika", "0 1 0 0,00 40.000,00 0,00"}).isEmpty())
            << text.toStdString();
        for (const char *firm : {"REG-FIRM1", "REG-FIRM2"})
            EXPECT_FALSE(lineWith(lines, {firm, "Nina Kartika", "0 0 1 0,00 0,00 1.000.000,00"}).isEmpty())
                << firm << "\n" << text.toStdString();
        EXPECT_FALSE(lineWith(lines, {"TOTAL", "0 1 2 0,00 40.000,00 2.000.000,00"}).isEmpty()) << text.toStdString();
        givenRows(QStringLiteral("UPDATE strukpelayanan_t SET nosbmlastfk = nosbmlastfk || 'c'"
                                 " WHERE norec IN ('sp-firm1', 'sp-firm2')"));
    }
}
