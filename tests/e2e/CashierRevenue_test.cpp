// The cashier's receipt report and revenue by doctor, asked for over HTTP as the cashier's
// pages ask, their lines and sixteen-amount summaries read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// March 2024: the 1st is a Friday, the 2nd a Saturday, the 4th a Monday.
// REG-A: a cash bill (cashier Dewi), registered in office hours.
// REG-B: a bill whose receipt is paid in cash and by debit card (cashier Budi), registered at 13:00.
// REG-C: a company patient's bill over two visits of two doctors, registered Monday 12:59.
// REG-D: an insurer's patient's bill without receipt, registered on a Saturday.
// REG-E: services without a bill (and a medicine), registered at 06:59.
// REG-F: two bills of one registration, one in cash, one by credit card.
// REG-A also has a cancelled bill, which only revenue by doctor lists.
// April 2024, service rows that name no bill of their own: REG-H, an insurer's patient's
// two bills (a cash receipt, then one without); REG-I, a company patient's bill paid by
// credit card.
const char *const CashierRevenueFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (6, 'Budi Santoso'),
  (11, 'dr. Ratna Wulandari, Sp.PD'), (12, 'dr. Hendra Gunawan');
INSERT INTO loginuser_s VALUES (5, 'kasir1', 5), (6, 'kasir2', 6);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-0001', 'Ahmad'), (2, 'RM-0002', 'Siti'),
  (3, 'RM-0003', 'Budi'), (4, 'RM-0004', 'Rina'), (5, 'RM-0005', 'Joko'), (6, 'RM-0006', 'Wati');
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Penyakit Dalam', 18),
  (32, 'Poli Anak', 18), (40, 'Kasir Rawat Jalan', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (5, 'Perusahaan');
INSERT INTO carabayar_m VALUES (1, 'Tunai'), (2, 'Kartu Debit'), (3, 'Kartu Kredit');
INSERT INTO kelompokproduk_m VALUES (1, 'Tindakan'), (6, 'Obat'), (25, 'Karcis'), (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES
  (1, 'Konsultasi', 26), (2, 'Tindakan', 1), (25, 'Karcis', 25), (97, 'Obat', 6);
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1), (2, 'Tindakan', 2), (25, 'Karcis', 25), (97, 'Obat', 97);
INSERT INTO produk_m VALUES (395, 'Karcis', 25), (10013116, 'Kartu', 25), (501, 'Konsultasi', 1),
  (503, 'Infus', 2), (601, 'Parasetamol', 97);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk, statuspasien) VALUES
  ('pd1', 'REG-A', 1, '2024-03-01 07:01', 1, 'BARU'), ('pd2', 'REG-B', 2, '2024-03-01 13:00', 1, 'LAMA'),
  ('pd3', 'REG-C', 3, '2024-03-04 12:59', 5, 'BARU'), ('pd4', 'REG-D', 4, '2024-03-02 09:00', 2, 'LAMA'),
  ('pd5', 'REG-E', 5, '2024-03-01 06:59', 1, 'BARU'), ('pd6', 'REG-F', 6, '2024-03-05 10:00', 1, 'LAMA');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('apd1', 'pd1', 31, 11), ('apd2', 'pd2', 32, 12), ('apd3', 'pd3', 31, 11), ('apd4', 'pd3', 32, 12),
  ('apd5', 'pd4', 31, 11), ('apd6', 'pd5', 31, 11), ('apd7', 'pd6', 32, 12);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan, nosbmlastfk, statusenabled) VALUES
  ('sp1', 'pd1', 1, '2024-03-01 09:00', 190000, NULL, 'sbm1', NULL),
  ('sp2', 'pd2', 2, '2024-03-01 14:00', 220000, NULL, 'sbm2', NULL),
  ('sp3', 'pd3', 3, '2024-03-04 15:00', 50000, 300000, 'sbm3', NULL),
  ('sp4', 'pd4', 4, '2024-03-02 10:00', 0, 175000, NULL, NULL),
  ('sp5', 'pd6', 6, '2024-03-05 11:00', 25000, NULL, 'sbm5', NULL),
  ('sp6', 'pd6', 6, '2024-03-05 12:00', 150000, NULL, 'sbm6', NULL),
  ('sp7', 'pd1', 1, '2024-03-01 10:00', 999000, NULL, NULL, false);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, objectpegawaipenerimafk, objectruanganfk) VALUES
  ('sbm1', 'sp1', 5, 40), ('sbm2', 'sp2', 6, 40), ('sbm3', 'sp3', 5, 40), ('sbm5', 'sp5', 6, 40), ('sbm6', 'sp6', 6, 40);
INSERT INTO strukbuktipenerimaancarabayar_t VALUES
  ('c1', 'sbm1', 1), ('c2a', 'sbm2', 1), ('c2b', 'sbm2', 2), ('c3', 'sbm3', 1), ('c5', 'sbm5', 1), ('c6', 'sbm6', 3);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('pp1', 'apd1', 395, '2024-03-01 07:05', 1, 25000, NULL, 'sp1'),
  ('pp2', 'apd1', 501, '2024-03-01 08:00', 1, 150000, NULL, 'sp1'),
  ('pp3', 'apd1', 10013116, '2024-03-01 07:06', 1, 15000, NULL, 'sp1'),
  ('pp4', 'apd2', 503, '2024-03-01 13:30', 1, 200000, NULL, 'sp2'),
  ('pp5', 'apd2', 395, '2024-03-01 13:05', 1, 25000, 5000, 'sp2'),
  ('pp6', 'apd3', 501, '2024-03-04 13:10', 1, 150000, NULL, 'sp3'),
  ('pp7', 'apd4', 503, '2024-03-04 14:00', 1, 200000, NULL, 'sp3'),
  ('pp8', 'apd5', 501, '2024-03-02 09:10', 1, 150000, NULL, 'sp4'),
  ('pp9', 'apd5', 395, '2024-03-02 09:05', 1, 25000, NULL, 'sp4'),
  ('pp10', 'apd6', 501, '2024-03-01 07:10', 1, 150000, NULL, NULL),
  ('pp11', 'apd6', 601, '2024-03-01 07:20', 2, 25000, NULL, NULL),
  ('pp12', 'apd7', 395, '2024-03-05 10:05', 1, 25000, NULL, 'sp5'),
  ('pp13', 'apd7', 501, '2024-03-05 10:30', 1, 150000, NULL, 'sp6'),
  ('pp14', 'apd1', 395, '2024-03-01 09:30', 1, 999000, NULL, 'sp7');
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah, strukfk) VALUES
  ('d1', 'pp2', 35, 100000, NULL, 1, 'sp1'), ('d2', 'pp2', 25, 20000, NULL, 1, 'sp1'),
  ('d3', 'pp4', 35, 125000, 5000, 1, 'sp2'), ('d4', 'pp4', 25, 30000, NULL, 1, 'sp2'),
  ('d5', 'pp6', 35, 100000, NULL, 1, 'sp3'), ('d6', 'pp7', 35, 100000.10, NULL, 1, 'sp3'),
  ('d7', 'pp8', 35, 80000, NULL, 1, 'sp4'), ('d8', 'pp8', 25, 10000, NULL, 1, 'sp4'),
  ('d9', 'pp10', 35, 100000, NULL, 1, NULL), ('d10', 'pp13', 25, 15000.05, NULL, 1, 'sp6'),
  ('d11', 'pp2', 38, 30000, NULL, 1, 'sp1');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (7, 'RM-0007', 'Tono'), (8, 'RM-0008', 'Yanti');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk, statuspasien) VALUES
  ('pd7', 'REG-H', 7, '2024-04-02 09:00', 2, 'BARU'), ('pd8', 'REG-I', 8, '2024-04-03 10:00', 5, 'LAMA');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('apd8', 'pd7', 31, 11), ('apd9', 'pd8', 32, 12);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan, nosbmlastfk, statusenabled) VALUES
  ('sp8', 'pd7', 7, '2024-04-02 10:00', 0, 150000, 'sbm8', NULL),
  ('sp9', 'pd7', 7, '2024-04-02 11:00', 0, 200000, NULL, NULL),
  ('sp10', 'pd8', 8, '2024-04-03 11:00', 0, 150000, 'sbm10', NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, objectpegawaipenerimafk, objectruanganfk) VALUES
  ('sbm8', 'sp8', 5, 40), ('sbm10', 'sp10', 6, 40);
INSERT INTO strukbuktipenerimaancarabayar_t VALUES ('c8', 'sbm8', 1), ('c10', 'sbm10', 3);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('pp15', 'apd8', 501, '2024-04-02 09:10', 1, 150000, NULL, NULL),
  ('pp16', 'apd8', 503, '2024-04-02 09:30', 1, 200000, NULL, NULL),
  ('pp17', 'apd9', 501, '2024-04-03 10:10', 1, 150000, NULL, NULL);
)";

const QString PrinterKey = QStringLiteral("LaporanPenerimaan");
const QByteArray CashierRevenuePeriod = "tglAwal=2024-03-01+00:00:00&tglAkhir=2024-03-31+23:59:59";

// The amounts of the summary, in the order they print.
QStringList summaryAmounts(const QString &text)
{
    const qsizetype at = text.indexOf(QStringLiteral("RINGKASAN PENERIMAAN"));
    if (at < 0)
        return {};
    QStringList amounts;
    static const QRegularExpression amount(QStringLiteral("-?\\d[\\d.]*,\\d\\d"));
    for (const QRegularExpressionMatch &match : amount.globalMatch(text.mid(at)))
        amounts << match.captured();
    return amounts;
}

// The registrations of the fixture that the text lists are those, and no other.
void cashierRevenueExpectRegistrations(const QString &text, const QStringList &listed)
{
    for (const char *registration : {"REG-A", "REG-B", "REG-C", "REG-D", "REG-E", "REG-F"})
        EXPECT_EQ(text.contains(QLatin1String(registration)), listed.contains(QLatin1String(registration)))
            << registration << "\n" << text.toStdString();
}

class CashierRevenue : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CashierRevenueFixture));
        usePrinterFolder(PrinterKey);
        DocumentTest::SetUp();
    }

    // The lines of what the cashier endpoint printed for the query; none when it printed
    // nothing. The answer is the key's status either way.
    QStringList print(const QByteArray &query)
    {
        removePdfs(printerFolder(PrinterKey));
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(),
                  R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})");
        const QStringList printed = printedTexts(PrinterKey);
        if (printed.isEmpty())
            return {};
        EXPECT_EQ(printed.size(), 1);
        QStringList lines;
        for (const QString &line : printed.last().split(u'\n'))
            if (const QString simple = oneLine(line); !simple.isEmpty())
                lines << simple;
        return lines;
    }

    QStringList receipts(const QByteArray &kasir, const QByteArray &ruangan, const QByteArray &dokter)
    {
        return print("cetak-laporan-penerimaan=" + kasir + "&" + CashierRevenuePeriod + "&idRuangan=" + ruangan
                     + "&idDokter=" + dokter + "&NamaKasir=Dewi+Lestari&view=false");
    }

    QStringList byDoctor(const QByteArray &ruangan, const QByteArray &dokter, const QByteArray &kelompok)
    {
        return print("cetak-laporan-pendapatan-perdokter=6&" + CashierRevenuePeriod + "&idRuangan=" + ruangan + "&idDokter="
                     + dokter + "&idKelompok=" + kelompok + "&namaPrinted=Budi+Santoso&view=false");
    }

};

// Every cashier's takings of the period, each bill once: cash 190,000 + 25,000; other
// methods 220,000 + 150,000; guarantors 350,000 (one bill over two visits) + 175,000.
// Medical fee 500,000.10, 300,000.10 of it in office hours; paramedic fee 75,000.05,
// 35,000.05 in office hours; shares and deductions rounded to cents.
const QStringList ReceiptSummary = {
    "215.000,00", "370.000,00", "11.100,00", "525.000,00", "500.000,10", "30.000,01", "500.000,10", "37.500,01",
    "462.500,09", "75.000,05",  "3.500,01",  "75.000,05",  "5.625,00",   "69.375,05", "0,00",      "69.375,05"};

} // namespace

TEST_F(CashierRevenue, TheReceiptReportListsEachBillByVisitUnderItsCashierAndSumsUpEveryCashier)
{
    const QStringList lines = receipts("", "", "");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENERIMAAN KASIR")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nama Kasir : Dewi Lestari")));

    // The visit's room prints, not the cashier's; a receipt of two methods is one line,
    // marked as not cash.
    const QStringList expected[] = {
        {"01/03/2024 14:00", "REG-B", "RM-0002", "SITI", "Poli Anak", "dr. Hendra Gunawan",
         "25.000,00 0,00 0,00 200.000,00 5.000,00 v -"},
        {"05/03/2024 11:00", "REG-F", "WATI", "Poli Anak", "25.000,00 0,00 0,00 0,00 0,00 - -"},
        {"05/03/2024 12:00", "REG-F", "WATI", "Poli Anak", "0,00 0,00 150.000,00 0,00 0,00 v -"},
        {"01/03/2024 09:00", "REG-A", "AHMAD", "Poli Penyakit Dalam", "dr. Ratna", "25.000,00 15.000,00 150.000,00 0,00 0,00 - -"},
        {"REG-C", "BUDI", "Poli Penyakit Dalam", "dr. Ratna", "0,00 0,00 150.000,00 0,00 0,00 - v"},
        {"REG-C", "BUDI", "Poli Anak", "dr. Hendra", "0,00 0,00 0,00 200.000,00 0,00 - v"},
        // No receipt: no cashier, and not cash.
        {"02/03/2024 10:00", "REG-D", "RINA", "25.000,00 0,00 150.000,00 0,00 0,00 v v"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kasir Rawat Jalan")));
    EXPECT_FALSE(text.contains(QStringLiteral("999.000")));
    EXPECT_EQ(text.count(QStringLiteral("REG-B")), 1);

    // Cashiers in name order, the bills without one last, each with its totals.
    const qsizetype budi = lines.indexOf(QStringLiteral("Kasir : Budi Santoso"));
    const qsizetype dewi = lines.indexOf(QStringLiteral("Kasir : Dewi Lestari"));
    const qsizetype none = lines.indexOf(QStringLiteral("Kasir : -"));
    ASSERT_GE(budi, 0) << text.toStdString();
    EXPECT_GT(dewi, budi);
    EXPECT_GT(none, dewi);
    EXPECT_FALSE(lineWith(lines, {"Jumlah Budi Santoso", "50.000,00 0,00 150.000,00 200.000,00 5.000,00"}).isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah Dewi Lestari", "25.000,00 15.000,00 300.000,00 200.000,00 0,00"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "100.000,00 15.000,00 600.000,00 400.000,00 5.000,00"}).isEmpty());

    EXPECT_EQ(summaryAmounts(text), ReceiptSummary) << text.toStdString();
}

TEST_F(CashierRevenue, TheReceiptFiltersNarrowTheLinesAndTheDoctorAndRoomTheSummaryByVisit)
{
    const struct {
        const char *kasir;
        const char *ruangan;
        const char *dokter;
        QStringList registrations;
        QStringList takings;
    } cases[] = {
        // A cashier narrows the lines alone.
        {"5", "", "", {"REG-A", "REG-C"}, ReceiptSummary.mid(0, 4)},
        // A bill counts when a visit of its registration passes: REG-C's second visit is
        // dr. Hendra's, in the children's clinic.
        {"", "", "12", {"REG-B", "REG-C", "REG-F"}, {"25.000,00", "370.000,00", "11.100,00", "350.000,00"}},
        {"", "31", "", {"REG-A", "REG-C", "REG-D"}, {"190.000,00", "0,00", "0,00", "525.000,00"}},
        {"", "31", "12", {}, {"0,00", "0,00", "0,00", "0,00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kasir) + "/" + c.ruangan + "/" + c.dokter);
        const QString text = receipts(c.kasir, c.ruangan, c.dokter).join(u'\n');
        cashierRevenueExpectRegistrations(text, c.registrations);
        EXPECT_EQ(summaryAmounts(text).mid(0, 4), c.takings) << text.toStdString();
    }
    // The doctor's fees are those his visits earned: REG-B's 120,000 and, of REG-C's bill,
    // his 100,000.10 without dr. Ratna's 100,000, as the receipt recap credits them.
    EXPECT_EQ(summaryAmounts(receipts("", "", "12").join(u'\n')).mid(4, 5),
              (QStringList{"220.000,10", "10.000,01", "220.000,10", "16.500,01", "203.500,09"}));
    // A room narrows them alike: REG-C's visit to the internal medicine clinic earned 100,000.
    EXPECT_EQ(summaryAmounts(receipts("", "31", "").join(u'\n')).value(4), QStringLiteral("280.000,00"));
}

TEST_F(CashierRevenue, RevenueByDoctorListsEachServiceRowOnceUnderItsDoctorAndSumsUpEveryGroup)
{
    const QStringList lines = byDoctor("", "", "");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENDAPATAN PER DOKTER")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : Budi Santoso")));

    const QStringList expected[] = {
        {"REG-B", "RM-0002", "SITI", "LAMA", "Umum", "Poli Anak", "0,00 0,00 0,00 200.000,00 0,00 v -"},
        {"REG-B", "SITI", "25.000,00 0,00 0,00 0,00 5.000,00 v -"},
        {"REG-C", "BUDI", "BARU", "Perusahaan", "Poli Anak", "0,00 0,00 0,00 200.000,00 0,00 - v"},
        {"REG-C", "BUDI", "Perusahaan", "Poli Penyakit Dalam", "0,00 0,00 150.000,00 0,00 0,00 - v"},
        // Each of a registration's two bills with its own rows, once.
        {"REG-F", "WATI", "25.000,00 0,00 0,00 0,00 0,00 - -"},
        {"REG-F", "WATI", "0,00 0,00 150.000,00 0,00 0,00 v -"},
        // Without a bill or a receipt, not cash.
        {"REG-E", "JOKO", "0,00 0,00 150.000,00 0,00 0,00 - -"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("WATI")), 2);
    // A cancelled bill's karcis of 999,000 is no revenue.
    EXPECT_FALSE(text.contains(QStringLiteral("999.000,00"))) << text.toStdString();
    // The insurer's patients and the medicine are not listed.
    EXPECT_FALSE(text.contains(QStringLiteral("RINA")));
    EXPECT_EQ(text.count(QStringLiteral("JOKO")), 1);

    const qsizetype hendra = lines.indexOf(QStringLiteral("Dokter : dr. Hendra Gunawan"));
    const qsizetype ratna = lines.indexOf(QStringLiteral("Dokter : dr. Ratna Wulandari, Sp.PD"));
    ASSERT_GE(hendra, 0) << text.toStdString();
    EXPECT_GT(ratna, hendra);
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Hendra Gunawan", "50.000,00 0,00 150.000,00 400.000,00 5.000,00"}).isEmpty())
        << text.toStdString();
    EXPECT_FALSE(
        lineWith(lines, {"Jumlah dr. Ratna Wulandari, Sp.PD", "25.000,00 15.000,00 450.000,00 0,00 0,00"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "75.000,00 15.000,00 600.000,00 400.000,00 5.000,00"}).isEmpty());

    // Cash 190,000 + 350,000 + 25,000; other methods 220,000 + 150,000; guarantors'
    // billed services 350,000 + 175,000. Medical fee 600,000.10, 300,000.10 of it in
    // office hours; the paramedic fee as on the receipt report.
    EXPECT_EQ(summaryAmounts(text),
              (QStringList{"565.000,00", "370.000,00", "11.100,00", "525.000,00", "600.000,10", "30.000,01",
                           "600.000,10", "45.000,01", "555.000,09", "75.000,05", "3.500,01", "75.000,05", "5.625,00",
                           "69.375,05", "0,00", "69.375,05"}))
        << text.toStdString();
}

TEST_F(CashierRevenue, RevenueByDoctorNarrowsTheLinesByGroupAndTheSummaryByVisitOnly)
{
    const struct {
        const char *ruangan;
        const char *dokter;
        const char *kelompok;
        QStringList registrations;
        QStringList summary;
    } cases[] = {
        {"", "", "5", {"REG-C"}, {"565.000,00", "370.000,00", "11.100,00", "525.000,00", "600.000,10"}},
        {"", "11", "", {"REG-A", "REG-C", "REG-E"}, {"340.000,00", "0,00", "0,00", "325.000,00", "380.000,00"}},
        {"32", "", "", {"REG-B", "REG-C", "REG-F"}, {"225.000,00", "370.000,00", "11.100,00", "200.000,00", "220.000,10"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ruangan) + "/" + c.dokter + "/" + c.kelompok);
        const QString text = byDoctor(c.ruangan, c.dokter, c.kelompok).join(u'\n');
        cashierRevenueExpectRegistrations(text, c.registrations);
        EXPECT_EQ(summaryAmounts(text).mid(0, 5), c.summary) << text.toStdString();
    }
}

TEST_F(CashierRevenue, RevenueByDoctorCountsARowBilledByItsRegistrationOnceWhateverItsBills)
{
    const QStringList lines = print("cetak-laporan-pendapatan-perdokter=&tglAwal=2024-04-01+00:00:00"
                                    "&tglAkhir=2024-04-30+23:59:59&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false");
    const QString text = lines.join(u'\n');
    // The company patient's row is on the card-paid bill; the insurer's are not listed.
    EXPECT_FALSE(lineWith(lines, {"REG-I", "YANTI", "0,00 0,00 150.000,00 0,00 0,00 v v"}).isEmpty()) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("YANTI")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("TONO")));
    // REG-H's rows count once, on its latest bill (no receipt yet); both registrations'
    // rows are the guarantors'.
    EXPECT_EQ(summaryAmounts(text).mid(0, 4), (QStringList{"0,00", "150.000,00", "4.500,00", "500.000,00"}))
        << text.toStdString();
}

TEST_F(CashierRevenue, APeriodWithoutRegistrationsSumsToZeroAndAPeriodThatIsNoDatePrintsNothing)
{
    const QString empty = print("cetak-laporan-pendapatan-perdokter=&tglAwal=2025-01-01+00:00:00&tglAkhir=2025-01-31+23:59:59"
                                "&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false")
                              .join(u'\n');
    EXPECT_EQ(summaryAmounts(empty), QStringList(16, QStringLiteral("0,00"))) << empty.toStdString();
    EXPECT_TRUE(print("cetak-laporan-penerimaan=&tglAwal=kemarin&tglAkhir=2024-03-31&idRuangan=&idDokter="
                      "&NamaKasir=&view=false")
                    .isEmpty());
}

TEST_F(CashierRevenue, AReceiptPaidTwoWaysCountsEachPartUnderItsOwnMethod)
{
    givenRows(sharedFixture(QStringLiteral("split_payment.sql")));
    const QByteArray july = "tglAwal=2024-07-01+00:00:00&tglAkhir=2024-07-31+23:59:59&idRuangan=&idDokter=";
    // Cash 600,000, other methods 400,000 and 3 % of those alone.
    const QStringList takings = {"600.000,00", "400.000,00", "12.000,00", "0,00"};

    const QStringList receipt = print("cetak-laporan-penerimaan=&" + july + "&NamaKasir=&view=false");
    const QString receiptText = receipt.join(u'\n');
    // One line, marked as not all cash.
    EXPECT_FALSE(lineWith(receipt, {"REG-SPLIT", "LESTARI", "Poli Gigi", "0,00 0,00 1.000.000,00 0,00 0,00 v -"}).isEmpty())
        << receiptText.toStdString();
    EXPECT_EQ(receiptText.count(QStringLiteral("REG-SPLIT")), 1);
    EXPECT_EQ(summaryAmounts(receiptText).mid(0, 4), takings) << receiptText.toStdString();

    const QString byDoctorText =
        print("cetak-laporan-pendapatan-perdokter=&" + july + "&idKelompok=&namaPrinted=&view=false").join(u'\n');
    EXPECT_EQ(byDoctorText.count(QStringLiteral("REG-SPLIT")), 1) << byDoctorText.toStdString();
    EXPECT_EQ(summaryAmounts(byDoctorText).mid(0, 4), takings) << byDoctorText.toStdString();
}

TEST_F(CashierRevenue, ABillPaidInTwoReceiptsCountsWhatEachTookByItsMethods)
{
    givenRows(sharedFixture(QStringLiteral("split_payment.sql")));
    const QByteArray august = "tglAwal=2024-08-01+00:00:00&tglAkhir=2024-08-31+23:59:59&idRuangan=&idDokter=";
    // 50,000 and 40,000 in cash, 60,000 by card, and 3 % of the 60,000.
    const QStringList takings = {"90.000,00", "60.000,00", "1.800,00", "0,00"};
    const QByteArray requests[] = {
        "cetak-laporan-penerimaan=&" + august + "&NamaKasir=&view=false",
        "cetak-laporan-pendapatan-perdokter=&" + august + "&idKelompok=&namaPrinted=&view=false",
    };
    for (const QByteArray &query : requests) {
        SCOPED_TRACE(query.toStdString());
        const QString text = print(query).join(u'\n');
        EXPECT_EQ(text.count(QStringLiteral("REG-TWO")), 1) << text.toStdString();
        EXPECT_EQ(summaryAmounts(text).mid(0, 4), takings) << text.toStdString();
    }
}

TEST_F(CashierRevenue, ACancelledReceiptAndACompanysPaymentAreNoneOfTheCountersTakings)
{
    givenRows(sharedFixture(QStringLiteral("unusual_receipts.sql")));
    const QByteArray september = "tglAwal=2024-09-01+00:00:00&tglAkhir=2024-09-30+23:59:59&idRuangan=&idDokter=";
    const struct {
        const char *query;
        QStringList takings;
    } cases[] = {
        // The company patients' services were paid at the counter in cash, whether the company
        // paid its share in the period or after it; its transfer bears no 3 %.
        {"cetak-laporan-pendapatan-perdokter=&", {"2.500.000,00", "40.000,00", "1.200,00", "2.500.000,00"}},
        // REG-CNCL's card 40,000 alone; the company patients' bills count with the guarantors.
        {"cetak-laporan-penerimaan=&", {"0,00", "40.000,00", "1.200,00", "2.500.000,00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QByteArray tail = QByteArray(c.query).startsWith("cetak-laporan-penerimaan=")
                                    ? "&NamaKasir=&view=false"
                                    : "&idKelompok=&namaPrinted=&view=false";
        const QString text = print(c.query + september + tail).join(u'\n');
        EXPECT_EQ(summaryAmounts(text).mid(0, 4), c.takings) << text.toStdString();
    }
}
