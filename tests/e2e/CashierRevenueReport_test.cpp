// The revenue report with its fee tallies, the finance revenue recap and the
// fee-for-service share of receipts, asked for over HTTP as the cashier's pages ask and
// read back from the printed PDF.
#include "tests/support/CashierReportTest.h"

#include <QRegularExpression>

namespace {

// March 2024 (the period of the revenue report and the finance recap): the 4th is a
// Monday, the 6th a Wednesday, the 9th a Saturday. Departments: 18 outpatient (room 31),
// 16 inpatient (35), 17 intensive care (36), 26 maternity (37).
// REV-R1 Wed 07:00, class 1: a ticket and a consultation of two fee components, its bill
//        paid in cash and by debit card.
// REV-R2 Wed 12:59, class 3: a discounted consultation.
// REV-R3 Wed 13:00, class 2: a procedure.
// REV-R4 Sat 09:15, class 5: a consultation whose bill has no receipt.
// REV-R5 Mon 06:59, class 1: a consultation.
// REV-R6 Mon 10:00, class 1: two bills, a consultation on one, a procedure on the other,
//        cancelled one.
// REV-R7 Wed 09:00, class 1: its only bill cancelled.
// REV-R9 Wed 10:30, class 1: a consultation without a bill, and a medicine.
// April 2024 (the fee-for-service list): the 1st is a Monday, the 6th a Saturday; a
// registration at each of 06:59, 07:00, 12:59 and 13:00 of both days, each with a bill of
// the 15th; MON-0659's bill has no receipt, MON-1300's is paid in cash and by debit card.
const char *const CashierRevenueReportFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (6, 'Budi Santoso'),
  (11, 'dr. Ratna Wulandari, Sp.PD'), (12, 'dr. Hendra Gunawan');
INSERT INTO loginuser_s VALUES (5, 'kasir1', 5), (6, 'kasir2', 6);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-0001', 'Ahmad'), (2, 'RM-0002', 'Siti'),
  (3, 'RM-0003', 'Budi'), (4, 'RM-0004', 'Rina'), (5, 'RM-0005', 'Joko'), (6, 'RM-0006', 'Wati'),
  (7, 'RM-0007', 'Tono'), (9, 'RM-0009', 'Yanti');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (17, 'ICU'), (18, 'Rawat Jalan'), (26, 'Kebidanan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Penyakit Dalam', 18),
  (35, 'Ruang Melati', 16), (36, 'Ruang ICU', 17), (37, 'Ruang Bersalin', 26), (40, 'Kasir Rawat Jalan', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi Lain'), (5, 'Perusahaan');
INSERT INTO carabayar_m VALUES (1, 'Tunai'), (2, 'Kartu Debit');
INSERT INTO kelompokproduk_m VALUES (1, 'Tindakan'), (6, 'Obat'), (25, 'Karcis'), (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES
  (1, 'Konsultasi', 26), (2, 'Tindakan', 1), (25, 'Karcis', 25), (97, 'Obat', 6);
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1), (2, 'Tindakan', 2), (25, 'Karcis', 25), (97, 'Obat', 97);
INSERT INTO produk_m VALUES (395, 'Karcis', 25), (501, 'Konsultasi', 1), (503, 'Infus', 2), (601, 'Parasetamol', 97);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk) VALUES
  ('pd1', 'REV-R1', 1, '2024-03-06 07:00', 1), ('pd2', 'REV-R2', 2, '2024-03-06 12:59', 3),
  ('pd3', 'REV-R3', 3, '2024-03-06 13:00', 2), ('pd4', 'REV-R4', 4, '2024-03-09 09:15', 5),
  ('pd5', 'REV-R5', 5, '2024-03-04 06:59', 1), ('pd6', 'REV-R6', 6, '2024-03-04 10:00', 1),
  ('pd7', 'REV-R7', 7, '2024-03-06 09:00', 1), ('pd9', 'REV-R9', 9, '2024-03-06 10:30', 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, tglregistrasi) VALUES
  ('apd1', 'pd1', 31, 11, '2024-03-06 07:00'), ('apd2', 'pd2', 35, 12, '2024-03-06 12:59'),
  ('apd3', 'pd3', 36, 11, '2024-03-06 13:00'), ('apd4', 'pd4', 37, 12, '2024-03-09 09:15'),
  ('apd5', 'pd5', 31, 12, '2024-03-04 06:59'), ('apd6', 'pd6', 31, 11, '2024-03-04 10:00'),
  ('apd7', 'pd7', 31, 11, '2024-03-06 09:00'), ('apd9', 'pd9', 31, 12, '2024-03-06 10:30');
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, nosbmlastfk, statusenabled) VALUES
  ('sp1', 'pd1', 1, '2024-03-06 09:00', 175000, 'sbm1', NULL), ('sp2', 'pd2', 2, '2024-03-06 14:00', 140000, 'sbm2', NULL),
  ('sp3', 'pd3', 3, '2024-03-06 15:00', 200000, 'sbm3', NULL), ('sp4', 'pd4', 4, '2024-03-09 10:00', 150000, NULL, NULL),
  ('sp5', 'pd5', 5, '2024-03-04 08:00', 100000, 'sbm5', NULL), ('sp6', 'pd6', 6, '2024-03-04 11:00', 150000, 'sbm6', NULL),
  ('sp7', 'pd6', 6, '2024-03-04 12:00', 200000, NULL, false), ('sp8', 'pd7', 7, '2024-03-06 10:00', 70000, NULL, false);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, objectpegawaipenerimafk, objectruanganfk) VALUES
  ('sbm1', 'sp1', 5, 40), ('sbm2', 'sp2', 6, 40), ('sbm3', 'sp3', 5, 40), ('sbm5', 'sp5', 6, 40), ('sbm6', 'sp6', 5, 40);
INSERT INTO strukbuktipenerimaancarabayar_t VALUES
  ('c1a', 'sbm1', 1), ('c1b', 'sbm1', 2), ('c2', 'sbm2', 1), ('c3', 'sbm3', 2), ('c5', 'sbm5', 1), ('c6', 'sbm6', 1);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('pp1k', 'apd1', 395, '2024-03-06 07:05', 1, 25000, NULL, 'sp1'),
  ('pp1', 'apd1', 501, '2024-03-06 07:10', 1, 150000, NULL, 'sp1'),
  ('pp2', 'apd2', 501, '2024-03-06 13:10', 1, 150000, 10000, 'sp2'),
  ('pp3', 'apd3', 503, '2024-03-06 13:30', 1, 200000, NULL, 'sp3'),
  ('pp4', 'apd4', 501, '2024-03-09 09:30', 1, 150000, NULL, 'sp4'),
  ('pp5', 'apd5', 501, '2024-03-04 07:10', 1, 100000, NULL, 'sp5'),
  ('pp6', 'apd6', 501, '2024-03-04 10:10', 1, 150000, NULL, 'sp6'),
  ('pp6b', 'apd6', 503, '2024-03-04 10:30', 1, 200000, NULL, 'sp7'),
  ('pp7', 'apd7', 501, '2024-03-06 09:10', 1, 70000, NULL, 'sp8'),
  ('pp9', 'apd9', 501, '2024-03-06 10:40', 1, 120000, NULL, NULL),
  ('pp9m', 'apd9', 601, '2024-03-06 10:50', 2, 5000, NULL, NULL);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah) VALUES
  ('d1', 'pp1', 35, 100000, NULL, 1), ('d1p', 'pp1', 25, 20000, NULL, 1),
  ('d2', 'pp2', 35, 80000, 5000, 1), ('d3', 'pp3', 35, 60000, NULL, 1), ('d3p', 'pp3', 25, 15000, NULL, 1),
  ('d4', 'pp4', 35, 40000, NULL, 1), ('d5', 'pp5', 35, 30000, NULL, 1), ('d6', 'pp6', 35, 50000, NULL, 1),
  ('d6b', 'pp6b', 35, 10000, NULL, 1), ('d6bp', 'pp6b', 25, 5000, NULL, 1), ('d7', 'pp7', 35, 7000, NULL, 1),
  ('d9', 'pp9', 35, 25000, NULL, 1), ('d9m', 'pp9m', 35, 1000, NULL, 1);

INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk)
SELECT 'f' || k, k, 9, t::timestamp, 1 FROM (VALUES ('MON-0659', '2024-04-01 06:59'), ('MON-0700', '2024-04-01 07:00'),
  ('MON-1259', '2024-04-01 12:59'), ('MON-1300', '2024-04-01 13:00'), ('SAT-0659', '2024-04-06 06:59'),
  ('SAT-0700', '2024-04-06 07:00'), ('SAT-1259', '2024-04-06 12:59'), ('SAT-1300', '2024-04-06 13:00')) AS r (k, t);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, tglregistrasi)
SELECT 'a' || norec, norec, 31, 11, tglregistrasi FROM pasiendaftar_t WHERE norec LIKE 'f%';
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, nosbmlastfk)
SELECT 's' || norec, norec, 9, '2024-04-15 10:00', 50000, 'b' || norec FROM pasiendaftar_t WHERE norec LIKE 'f%';
UPDATE strukpelayanan_t SET nosbmlastfk = NULL WHERE norec = 'sfMON-0659';
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, objectpegawaipenerimafk, objectruanganfk)
SELECT nosbmlastfk, norec, 5, 40 FROM strukpelayanan_t WHERE nosbmlastfk LIKE 'bf%';
INSERT INTO strukbuktipenerimaancarabayar_t SELECT 'c' || norec, norec, 1 FROM strukbuktipenerimaan_t WHERE norec LIKE 'bf%';
INSERT INTO strukbuktipenerimaancarabayar_t VALUES ('c-debit', 'bfMON-1300', 2);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, strukfk)
SELECT 'p' || norec, 'a' || norec, 501, tglregistrasi, 1, 50000, 's' || norec FROM pasiendaftar_t WHERE norec LIKE 'f%';
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, jumlah)
SELECT 'd' || norec, 'p' || norec, 35, 20000, 1 FROM pasiendaftar_t WHERE norec LIKE 'f%';
)";

const QString CashierRevenueReportListKey = QStringLiteral("LaporanPenerimaan");
const QString CashierRevenueReportRecapKey = QStringLiteral("RekapPenerimaan");
const QByteArray March = "tglAwal=2024-03-01+00:00:00&tglAkhir=2024-03-31+23:59:59";
const QByteArray CashierRevenueReportReceiptStatus = R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})";
const QByteArray CashierRevenueReportRecapStatus = R"({"Status":"Cetak Rekap Pendapatan","by":"ul@norwik"})";

// The twelve amounts of the fee tallies, in the order they print.
QStringList tallies(const QString &text)
{
    const qsizetype at = text.indexOf(QStringLiteral("JASA MEDIS DAN PARAMEDIS"));
    if (at < 0)
        return {};
    QStringList amounts;
    static const QRegularExpression amount(QStringLiteral("-?\\d[\\d.]*,\\d\\d"));
    for (const QRegularExpressionMatch &match : amount.globalMatch(text.mid(at)))
        amounts << match.captured();
    return amounts;
}

const QStringList MarchRegistrations = {"REV-R1", "REV-R2", "REV-R3", "REV-R4", "REV-R5", "REV-R6", "REV-R7", "REV-R9"};

class CashierRevenueReport : public CashierReportTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CashierRevenueReportFixture));
        usePrinterFolder(CashierRevenueReportListKey);
        usePrinterFolder(CashierRevenueReportRecapKey);
        CashierReportTest::SetUp();
    }

    QStringList revenue(const QByteArray &departemen, const QByteArray &kelompok, const QByteArray &kasir = "")
    {
        return print(CashierRevenueReportListKey,
                     "cetak-laporan-pendapatan=" + kasir + "&" + March + "&d=" + departemen + "&r=&dr=&k=" + kelompok
                         + "&nama=Budi+Santoso&view=false",
                     CashierRevenueReportReceiptStatus);
    }

    QStringList financeRecap(const QByteArray &kelompok, const QByteArray &ruangan = "")
    {
        return print(CashierRevenueReportRecapKey,
                     "cetak-rekap-pendapatan-keuangan=&" + March + "&r=" + ruangan + "&k=" + kelompok
                         + "&nama=Dewi+Lestari&view=false",
                     CashierRevenueReportRecapStatus);
    }

    QStringList feeForService(const QByteArray &kasir)
    {
        return print(CashierRevenueReportListKey,
                     "cetak-laporan-penerimaan-ffs=" + kasir
                         + "&tglAwal=2024-04-01+00:00:00&tglAkhir=2024-04-30+23:59:59&r=&dr=&nama=Dewi+Lestari&view=false",
                     CashierRevenueReportReceiptStatus);
    }
};

} // namespace

TEST_F(CashierRevenueReport, TheRevenueReportListsTheServicesByRoomAndDoctorAndTalliesTheFees)
{
    const QStringList lines = revenue("", "", "6");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENDAPATAN")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : Budi Santoso")));
    // A cancelled bill's services are not listed; a service without a bill is.
    expectRegistrations(text, MarchRegistrations, {"REV-R1", "REV-R2", "REV-R3", "REV-R4", "REV-R5", "REV-R6", "REV-R9"});

    // Amounts karcis embos konsul tindakan diskon, then the marks self-paying, guaranteed, billed.
    const QStringList expected[] = {
        {"REV-R1", "AHMAD", "Umum", "25.000,00 0,00 0,00 0,00 0,00 v - v"},
        {"REV-R1", "AHMAD", "Umum", "0,00 0,00 150.000,00 0,00 0,00 v - v"},
        {"REV-R2", "SITI", "Asuransi Lain", "0,00 0,00 150.000,00 0,00 10.000,00 - v v"},
        {"REV-R3", "BUDI", "BPJS", "0,00 0,00 0,00 200.000,00 0,00 - v v"},
        {"REV-R6", "WATI", "0,00 0,00 150.000,00 0,00 0,00 v - v"},
        {"REV-R9", "YANTI", "0,00 0,00 120.000,00 0,00 0,00 v - -"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("WATI")), 1);

    // Rooms in name order, each with its doctors.
    const qsizetype clinic = lines.indexOf(QStringLiteral("Ruangan : Poli Penyakit Dalam"));
    const qsizetype maternity = lines.indexOf(QStringLiteral("Ruangan : Ruang Bersalin"));
    ASSERT_GE(clinic, 0) << text.toStdString();
    EXPECT_GT(maternity, clinic);
    EXPECT_FALSE(lineWith(lines, {"Jumlah Poli Penyakit Dalam", "25.000,00 0,00 520.000,00 0,00 0,00"}).isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "25.000,00 0,00 820.000,00 200.000,00 10.000,00"}).isEmpty());

    // Medical fee 380,000: 150,000 of it registered inside office hours (12:59 and two
    // mornings; not 07:00 sharp, 13:00, 06:59 or a Saturday); the cancelled bill's fees
    // and the medicine's are not counted. Paramedic fee 35,000, none of it in office hours.
    EXPECT_EQ(tallies(text),
              (QStringList{"380.000,00", "15.000,00", "380.000,00", "28.500,00", "351.500,00", "35.000,00", "0,00",
                           "35.000,00", "2.625,00", "32.375,00", "0,00", "32.375,00"}))
        << text.toStdString();
}

TEST_F(CashierRevenueReport, TheRevenueReportsDepartmentAndPayerSetsNarrowRowsAndTallies)
{
    const struct {
        const char *departemen;
        const char *kelompok;
        QStringList registrations;
        QStringList medical;
    } cases[] = {
        // 16 stands for the inpatient, intensive-care and maternity departments.
        {"16", "", {"REV-R2", "REV-R3", "REV-R4"}, {"175.000,00", "7.500,00"}},
        {"17", "", {"REV-R3"}, {"60.000,00", "0,00"}},
        // 153 stands for the classes 1, 3 and 5.
        {"", "153", {"REV-R1", "REV-R2", "REV-R4", "REV-R5", "REV-R6", "REV-R9"}, {"320.000,00", "15.000,00"}},
        {"", "1", {"REV-R1", "REV-R5", "REV-R6", "REV-R9"}, {"205.000,00", "7.500,00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.departemen) + "/" + c.kelompok);
        const QString text = revenue(c.departemen, c.kelompok).join(u'\n');
        expectRegistrations(text, MarchRegistrations, c.registrations);
        EXPECT_EQ(tallies(text).mid(0, 2), c.medical) << text.toStdString();
    }

    // A payer class or a department that is no number: the box, and no page.
    for (const auto &[departemen, kelompok] : {std::pair{"", "abc"}, std::pair{"rawat", ""}}) {
        SCOPED_TRACE(std::string(departemen) + "/" + kelompok);
        const qsizetype boxes = program.output().count(QStringLiteral("[tolvane] 0 "));
        EXPECT_TRUE(revenue(departemen, kelompok).isEmpty());
        EXPECT_EQ(program.output().count(QStringLiteral("[tolvane] 0 ")), boxes + 1) << program.output().toStdString();
        EXPECT_TRUE(program.output().contains(QStringLiteral("is not a number")));
    }
}

TEST_F(CashierRevenueReport, TheFinanceRecapListsEachServiceLineOnceAndCountsRegistrationsOnce)
{
    const QStringList lines = financeRecap("");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("REKAP PENDAPATAN KEUANGAN")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nama Kasir : Dewi Lestari")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));
    // Its only bill cancelled: not listed. No bill at all: listed.
    expectRegistrations(text, MarchRegistrations, {"REV-R1", "REV-R2", "REV-R3", "REV-R4", "REV-R5", "REV-R6", "REV-R9"});

    // Net revenue self-paying, guaranteed, then the medical and paramedic fee of the line.
    const QStringList expected[] = {
        {"Poli Penyakit Dalam", "REV-R1", "25.000,00 0,00 0,00 0,00"},
        {"Poli Penyakit Dalam", "REV-R1", "150.000,00 0,00 100.000,00 20.000,00"},
        {"Ruang Melati", "REV-R2", "0,00 140.000,00 75.000,00 0,00"},
        // Two bills of one registration, one cancelled: each line once.
        {"Poli Penyakit Dalam", "REV-R6", "150.000,00 0,00 50.000,00 0,00"},
        {"Poli Penyakit Dalam", "REV-R6", "200.000,00 0,00 10.000,00 5.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("REV-R6")), 2);

    // Registrations counted once per doctor and in all: self-paying R5, R9 | R1, R6;
    // guaranteed R2, R4 | R3.
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Hendra Gunawan", "2 2 220.000,00 290.000,00 170.000,00 0,00"}).isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Ratna Wulandari, Sp.PD", "2 1 525.000,00 200.000,00 220.000,00 40.000,00"})
                     .isEmpty());
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "4 3 745.000,00 490.000,00 390.000,00 40.000,00"}).isEmpty());
}

TEST_F(CashierRevenueReport, TheFinanceRecapCountsARegistrationOfTwoDoctorsOnceUnderItsOwnDoctor)
{
    // REV-R8, dr. Ratna's registration without a bill, visits dr. Hendra in the internal
    // clinic and dr. Ratna on the ward, a consultation at each.
    givenRows(QStringLiteral(
        "INSERT INTO pasien_m (id, nocm, namapasien) VALUES (8, 'RM-0008', 'Dian');"
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk,"
        " objectpegawaifk) VALUES ('pd8', 'REV-R8', 8, '2024-03-06 11:00', 1, 11);"
        "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, tglregistrasi)"
        " VALUES ('apd8a', 'pd8', 31, 12, '2024-03-06 11:00'), ('apd8b', 'pd8', 35, 11, '2024-03-06 11:30');"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount,"
        " strukfk) VALUES ('pp8a', 'apd8a', 501, '2024-03-06 11:10', 1, 100000, NULL, NULL),"
        " ('pp8b', 'apd8b', 501, '2024-03-06 11:40', 1, 100000, NULL, NULL);"));
    const QStringList lines = financeRecap("");
    const QString text = lines.join(u'\n');
    // Each line under the doctor who served it; the registration counts under dr. Ratna.
    EXPECT_EQ(text.count(QStringLiteral("REV-R8")), 2) << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Hendra Gunawan", "2 2 320.000,00 290.000,00 170.000,00 0,00"}).isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Ratna Wulandari, Sp.PD", "3 1 625.000,00 200.000,00 220.000,00 40.000,00"})
                     .isEmpty());
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "5 3 945.000,00 490.000,00 390.000,00 40.000,00"}).isEmpty());
}

TEST_F(CashierRevenueReport, TheFinanceRecapsPayerClassValueChoosesTheClasses)
{
    const struct {
        const char *kelompok;
        QStringList registrations;
    } cases[] = {
        {"0", {"REV-R1", "REV-R2", "REV-R4", "REV-R5", "REV-R6", "REV-R9"}},
        {"", {"REV-R1", "REV-R2", "REV-R3", "REV-R4", "REV-R5", "REV-R6", "REV-R9"}},
        {"2", {"REV-R3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kelompok);
        expectRegistrations(financeRecap(c.kelompok).join(u'\n'), MarchRegistrations, c.registrations);
    }
    // A class that is no number prints nothing and shows no box.
    const qsizetype boxes = program.output().count(QStringLiteral("[tolvane]"));
    EXPECT_TRUE(financeRecap("umum").isEmpty());
    EXPECT_EQ(program.output().count(QStringLiteral("[tolvane]")), boxes);
    // The room narrows the lines.
    expectRegistrations(financeRecap("", "35").join(u'\n'), MarchRegistrations, {"REV-R2"});
}

TEST_F(CashierRevenueReport, TheFeeForServiceListHoldsTheMedicalFeeOfWeekdayRegistrationsOffHours)
{
    const QStringList lines = feeForService("");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-04-01 00:00:00 s/d 2024-04-30 23:59:59 '")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nama Kasir : Dewi Lestari")));
    const QStringList april = {"MON-0659", "MON-0700", "MON-1259", "MON-1300",
                               "SAT-0659", "SAT-0700", "SAT-1259", "SAT-1300"};
    expectRegistrations(text, april, {"MON-0659", "MON-1300"});
    // The registration's time, the visit's room; a receipt of two methods once, not
    // cash; a bill without receipt under no cashier, marked not cash too.
    EXPECT_FALSE(lineWith(lines, {"01/04/2024 13:00", "MON-1300", "YANTI", "Poli Penyakit Dalam", "dr. Ratna",
                                  "0,00 0,00 20.000,00 0,00 0,00 v -"})
                     .isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"01/04/2024 06:59", "MON-0659", "0,00 0,00 20.000,00 0,00 0,00 v -"}).isEmpty());
    EXPECT_EQ(text.count(QStringLiteral("MON-1300")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Kasir Rawat Jalan")));
    EXPECT_GT(lines.indexOf(QStringLiteral("Kasir : -")), lines.indexOf(QStringLiteral("Kasir : Dewi Lestari")));
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "0,00 0,00 40.000,00 0,00 0,00"}).isEmpty());

    // The cashier value narrows this list.
    expectRegistrations(feeForService("5").join(u'\n'), april, {"MON-1300"});
}
