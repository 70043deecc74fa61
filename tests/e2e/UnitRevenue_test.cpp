// Revenue by unit in summary and in detail, asked for over HTTP as the cashier's pages
// ask, their lines and totals read back from the printed PDFs.
#include "tests/support/DocumentTest.h"

namespace {

// The period is 1 and 2 March 2024.
// REG-A (general): a paid bill in the internal clinic (a ticket of the consultation
//   group, a consultation at 23:59:59 on the last day, a procedure at 00:00:00 the next),
//   a procedure without a bill there and a medicine in the children's clinic.
// REG-B (insurer): an unpaid bill with two guarantor rows, a card and two procedures.
// REG-C (general): a consultation without a bill in the children's clinic.
const char *const UnitRevenueFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-0001', 'Ahmad Fauzi'), (2, 'RM-0002', 'Siti Aminah'),
  (3, 'RM-0003', 'Budi Santoso');
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Penyakit Dalam', 18), (32, 'Poli Anak', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO kelompokproduk_m VALUES (1, 'Tindakan'), (6, 'Obat'), (25, 'Kartu'), (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES
  (1, 'Konsultasi', 26), (2, 'Tindakan', 1), (25, 'Kartu', 25), (97, 'Obat', 6);
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1), (2, 'Tindakan', 2), (25, 'Kartu', 25), (97, 'Obat', 97);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (395, 'Karcis', 1), (10013116, 'Kartu', 25),
  (501, 'Konsultasi', 1), (503, 'Infus', 2), (601, 'Parasetamol', 97);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk) VALUES
  ('pd1', 'REG-A', 1, '2024-03-01 07:00', 1), ('pd2', 'REG-B', 2, '2024-03-01 08:00', 2),
  ('pd3', 'REG-C', 3, '2024-03-02 09:00', 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('apd1', 'pd1', 31), ('apd2', 'pd2', 31), ('apd3', 'pd3', 32), ('apd4', 'pd1', 32);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, nosbmlastfk) VALUES
  ('sp1', 'pd1', 1, '2024-03-02 10:00', 'sbm1'), ('sp2', 'pd2', 2, '2024-03-01 10:00', NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk) VALUES ('sbm1', 'sp1');
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk) VALUES ('sppj1', 'sp2'), ('sppj2', 'sp2');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('pp1', 'apd1', 395, '2024-03-01 08:00', 1, 25000, NULL, 'sp1'),
  ('pp2', 'apd1', 501, '2024-03-02 23:59:59', 1, 150000, 10000, 'sp1'),
  ('pp3', 'apd1', 503, '2024-03-03 00:00:00', 1, 200000, NULL, 'sp1'),
  ('pp4', 'apd2', 503, '2024-03-01 09:00', 2, 100000, NULL, 'sp2'),
  ('pp5', 'apd2', 10013116, '2024-03-01 09:05', 1, 15000, NULL, 'sp2'),
  ('pp6', 'apd3', 501, '2024-03-02 10:00', 1, 150000, NULL, NULL),
  ('pp7', 'apd4', 601, '2024-03-01 11:00', 2, 5000, 1000, NULL),
  ('pp8', 'apd1', 503, '2024-03-01 12:00', 1, 300000, NULL, NULL);
)";

const QString UnitRevenueSummaryKey = QStringLiteral("LaporanPendapatanRuangan");
const QString UnitRevenueDetailKey = QStringLiteral("LaporanPendapatanRuanganDetail");

class UnitRevenue : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(UnitRevenueFixture));
        usePrinterFolder(UnitRevenueSummaryKey);
        usePrinterFolder(UnitRevenueDetailKey);
        DocumentTest::SetUp();
    }

    // The lines the key printed on its own printer; none when it printed nothing. The
    // answer is the key's status either way.
    QStringList print(const QString &key, const char *status, const QByteArray &ruangan, const QByteArray &kelompok)
    {
        const QByteArray query = "cetak-" + key.toLatin1() + "=1&tglAwal=2024-03-01&tglAkhir=2024-03-02&idRuangan="
                               + ruangan + "&idKelompok=" + kelompok + "&idPegawai=5&view=false";
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(),
                  std::string(R"({"Status":")") + status + R"("})");
        const QStringList printed = printedTexts(key);
        qsizetype &before = printedBefore_[key];
        if (printed.size() == before)
            return {};
        EXPECT_EQ(printed.size(), before + 1);
        before = printed.size();
        return oneLinesOf(printed.last());
    }

    QStringList summary(const QByteArray &ruangan = "", const QByteArray &kelompok = "")
    {
        return print(UnitRevenueSummaryKey, "Cetak Laporan Pendapatan Ruangan", ruangan, kelompok);
    }

    QStringList detail(const QByteArray &ruangan = "", const QByteArray &kelompok = "")
    {
        return print(UnitRevenueDetailKey, "Cetak Laporan Pendapatan Ruangan Detail", ruangan, kelompok);
    }

private:
    QMap<QString, qsizetype> printedBefore_;
};

// The counts and amounts of a line: tickets, cards, consultations, procedures, discount.
const char *const AnakUmum = "0 0,00 0 0,00 1 150.000,00 0 0,00 2.000,00";
const char *const DalamBpjs = "0 0,00 1 15.000,00 0 0,00 2 200.000,00 0,00";
const char *const DalamUmum = "1 25.000,00 0 0,00 2 175.000,00 1 300.000,00 10.000,00";

} // namespace

TEST_F(UnitRevenue, TheSummaryPrintsALinePerRoomAndGroupWithTheirTotals)
{
    const QStringList lines = summary();
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENDAPATAN RUANGAN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("01/03/2024 00:00:00 s/d 02/03/2024 23:59:59"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SEMUA TIPE PASIEN")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : DEWI LESTARI"))) << text.toStdString();

    // The ticket of the consultation group counts as both; the consultation at 23:59:59
    // counts, the procedure at midnight after does not; the bill of two guarantor rows
    // counts its services once; the medicine adds only its discount.
    const QStringList expected[] = {
        {"Poli Anak", "Umum", AnakUmum},
        {"Poli Penyakit Dalam", "BPJS", DalamBpjs},
        {"Poli Penyakit Dalam", "Umum", DalamUmum},
        {"Jumlah Poli Anak", AnakUmum},
        {"Jumlah Poli Penyakit Dalam", "1 25.000,00 1 15.000,00 2 175.000,00 3 500.000,00 10.000,00"},
        {"TOTAL", "1 25.000,00 1 15.000,00 3 325.000,00 3 500.000,00 12.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Poli Anak")), text.indexOf(QStringLiteral("Poli Penyakit Dalam")));
    EXPECT_TRUE(printedTexts(UnitRevenueDetailKey).isEmpty());
}

TEST_F(UnitRevenue, TheDetailSplitsEachLineByRegistrationAndBillPaidOrNot)
{
    const QStringList lines = detail();
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENDAPATAN RUANGAN DETAIL")));
    const QStringList expected[] = {
        {"REG-A", "RM-0001", "Ahmad Fauzi", "0 0,00 0 0,00 0 0,00 0 0,00 2.000,00 Belum"},
        {"REG-C", "RM-0003", "Budi Santoso", "0 0,00 0 0,00 1 150.000,00 0 0,00 0,00 Belum"},
        {"REG-B", "RM-0002", "Siti Aminah", "0 0,00 1 15.000,00 0 0,00 2 200.000,00 0,00 Belum"},
        {"REG-A", "Ahmad Fauzi", "1 25.000,00 0 0,00 2 175.000,00 0 0,00 10.000,00 Sudah"},
        {"REG-A", "Ahmad Fauzi", "0 0,00 0 0,00 0 0,00 1 300.000,00 0,00 Belum"},
        {"Jumlah BPJS", DalamBpjs},
        {"Jumlah Poli Anak", AnakUmum},
        {"TOTAL", "1 25.000,00 1 15.000,00 3 325.000,00 3 500.000,00 12.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    // Room, then patient group, then registrations.
    const qsizetype anak = lines.indexOf(QStringLiteral("Ruangan : Poli Anak"));
    const qsizetype dalam = lines.indexOf(QStringLiteral("Ruangan : Poli Penyakit Dalam"));
    ASSERT_GE(anak, 0) << text.toStdString();
    EXPECT_GT(dalam, anak);
    EXPECT_TRUE(printedTexts(UnitRevenueSummaryKey).isEmpty());
}

TEST_F(UnitRevenue, RoomAndGroupNarrowBothReportsAndAGroupNotFoundPrintsNothing)
{
    const struct {
        const char *ruangan;
        const char *kelompok;
        const char *heading;
        QStringList rooms;
    } cases[] = {
        {"31", "", "SEMUA TIPE PASIEN", {"Poli Penyakit Dalam"}},
        {"", "2", "TIPE PASIEN BPJS", {"Poli Penyakit Dalam"}},
        {"32", "1", "TIPE PASIEN UMUM", {"Poli Anak"}},
        {"32", "2", "TIPE PASIEN BPJS", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ruangan) + "/" + c.kelompok);
        for (const QString &text : {summary(c.ruangan, c.kelompok).join(u'\n'), detail(c.ruangan, c.kelompok).join(u'\n')}) {
            EXPECT_TRUE(text.contains(QLatin1String(c.heading))) << text.toStdString();
            for (const char *room : {"Poli Anak", "Poli Penyakit Dalam"})
                EXPECT_EQ(text.contains(QLatin1String(room)), c.rooms.contains(QLatin1String(room)))
                    << room << "\n" << text.toStdString();
        }
    }
    // A patient group that is not in the list ends the member: nothing prints, the key
    // answers all the same.
    EXPECT_TRUE(summary("", "9").isEmpty());
    EXPECT_TRUE(detail("", "9").isEmpty());
}

TEST_F(UnitRevenue, ARoomValueWithSqlInItIsOneBoundValueAndListsNoRows)
{
    for (const QString &text : {summary("0+OR+TRUE").join(u'\n'), detail("0+OR+TRUE").join(u'\n')})
        for (const char *registration : {"REG-A", "REG-B", "REG-C", "Poli"})
            EXPECT_FALSE(text.contains(QLatin1String(registration))) << text.toStdString();
}
