// The drug sales detail and recap, the sales by doctor and the pharmacy receipts, asked
// for over HTTP on one fixture and read back from the printed PDFs.
#include "tests/support/DocumentTest.h"

#include <QDate>

namespace {

// Products: 601 a medicine, 602 and 603 consumables, 604 without a detail type.
// Prescriptions: RS-0001 two lines on one bill (Umum/Pribadi), RS-0002 in another room at the
// same price (BPJS), RS-0003 a registration without a patient group and another price,
// RS-0004 a line without a bill. Sales: OB-0001 walk-in with two lines, OB-0002 a registered
// patient paid to an employee of two logins, OB-0003 without a receipt, RJ-0004 no "OB" sale.
const char *const PharmacySalesDetailFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna Kusumawardhani, Sp.PD'), (12, 'dr. Budi'), (31, 'Apt. Sari');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'sari', 31), (2, 'sari2', 31);
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'Laki-laki'), (2, 'Perempuan', 'Perempuan');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, namaibu) VALUES
  (1, 'RM-001', 'Ahmad', 1, '1980-06-15', 'HALIMAH'), (2, 'RM-002', 'Siti', 2, '2001-01-01', 'AMINAH');
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Merdeka 1'), (2, 2, 'Jl. Sudirman 2');
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Dalam', 18), (41, 'Depo RJ', NULL), (42, 'Depo IGD', NULL);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk) VALUES
  ('pd1', 'REG-001', 1, 1), ('pd2', 'REG-002', 2, 2), ('pd3', 'REG-003', 1, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('apd1', 'pd1', 31), ('apd2', 'pd2', 31), ('apd3', 'pd3', 31);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk) VALUES (1, 'Obat'), (1518, 'BHP'), (1519, 'Alkes');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (601, 'Paracetamol 500 mg', 1), (602, 'Spuit 3 cc', 1518), (603, 'Kasa Steril', 1519), (604, 'Tanpa Jenis', NULL);
INSERT INTO strukbuktipenerimaan_t (norec, objectpegawaipenerimafk) VALUES ('sbm1', 1), ('sbm2', 1);
INSERT INTO strukpelayanan_t (norec, nostruk, namapasien_klien, tglstruk, nostruk_intern, objectpegawaipenanggungjawabfk,
                              objectruanganfk, nosbmlastfk, totalharusdibayar, totalprekanan) VALUES
  ('sb1', 'SP-0001', NULL, '2024-03-01 08:10', NULL, NULL, NULL, NULL, 25000, 0),
  ('sb2', 'SP-0002', NULL, '2024-03-01 09:10', NULL, NULL, NULL, NULL, 0, 40000),
  ('sb3', 'SP-0003', NULL, '2024-03-01 10:10', NULL, NULL, NULL, NULL, 15000, 0),
  ('sp1', 'OB-0001', 'budi', '2024-03-01 09:30', '-', 31, 41, 'sbm1', 9000, 0),
  ('sp2', 'OB-0002', 'siti', '2024-03-01 10:30', 'RM-002', 31, 41, 'sbm2', 3000, 0),
  ('sp3', 'OB-0003', 'tanpa kwitansi', '2024-03-01 11:30', '-', 31, 41, NULL, 1000, 0),
  ('sp4', 'RJ-0004', 'bukan ob', '2024-03-01 11:45', '-', 31, 41, 'sbm1', 7000, 0);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount, hargatambahan) VALUES
  ('spd1', 'sp1', 601, 4, 1000, NULL, 300), ('spd2', 'sp1', 602, 2, 2500, NULL, NULL), ('spd3', 'sp2', 601, 3, 1000, NULL, 300),
  ('spd4', 'sp3', 601, 1, 1000, NULL, 300), ('spd5', 'sp4', 601, 7, 1000, NULL, 300);
INSERT INTO strukresep_t (norec, tglresep, noresep, penulisresepfk, ruanganfk, pasienfk) VALUES
  ('sr1', '2024-03-01 08:00', 'RS-0001', 11, 41, 'apd1'), ('sr2', '2024-03-01 09:00', 'RS-0002', 12, 42, 'apd2'),
  ('sr3', '2024-03-01 10:00', 'RS-0003', 11, 41, 'apd3'), ('sr4', '2024-03-01 11:00', 'RS-0004', 11, 41, 'apd1');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, hargadiscount, jasa, strukresepfk, strukfk) VALUES
  ('pp1', 'apd1', 601, 2, 1000, NULL, 300, 'sr1', 'sb1'), ('pp2', 'apd1', 602, 1, 5000, NULL, NULL, 'sr1', 'sb1'),
  ('pp3', 'apd2', 601, 3, 1000, NULL, 300, 'sr2', 'sb2'), ('pp4', 'apd2', 603, 1, 2000, NULL, NULL, 'sr2', 'sb2'),
  ('pp5', 'apd3', 601, 1, 1200, NULL, 300, 'sr3', 'sb3'), ('pp6', 'apd3', 604, 1, 700, NULL, NULL, 'sr3', 'sb3'),
  ('pp7', 'apd1', 601, 1, 1000, NULL, 300, 'sr4', NULL);
)";

// The sales by doctor and the receipts print under this key too, so one test may find documents of
// different reports in the same folder.
const QString PharmacySalesDetailDetailKey = QStringLiteral("LaporanPenjualanObatPerDokter");
const QString PharmacySalesDetailRecapKey = QStringLiteral("LaporanRekapPenjualanObat");

// Shares one fixture among reports that select from it by different rules. The totals asserted
// below are sums over these rows, so changing a quantity, price or fee in the fixture, or adding a
// row, means working out the expected totals again.
class PharmacySalesDetail : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(PharmacySalesDetailFixture));
        usePrinterFolder(PharmacySalesDetailDetailKey);
        usePrinterFolder(PharmacySalesDetailRecapKey);
        // No report here should print under this key. Its folder is set up so that a test can show
        // it stays empty.
        usePrinterFolder(QStringLiteral("LaporanPenjualan"));
        DocumentTest::SetUp();
    }

    // The one-line text of the document a key printed under printKey, with its answer checked.
    QString print(const QString &key, const QString &status, const QString &printKey, const QString &room = {},
                  const QString &group = {}, const QString &employee = {})
    {
        // The printed-by name is the value of the report's own key, and "+" stands for a space in
        // it and in the dates. Room, group and employee go out as r, k and p, and are sent empty
        // when not given, which means no filter.
        EXPECT_EQ(QString::fromUtf8(request("/printvb/farmasi?" + key.toUtf8()
                                            + "=Dewi+Lestari&a=2024-03-01+00:00:00&b=2024-03-01+23:59:59&r="
                                            + room.toUtf8() + "&k=" + group.toUtf8() + "&p=" + employee.toUtf8()
                                            + "&view=false")),
                  QStringLiteral(R"({"Status":"%1"})").arg(status))
            << key.toStdString();
        // The folder isn't emptied between requests, so this list holds what the test has printed
        // under the key so far, not just the latest document.
        const QStringList printed = printedTexts(printKey);
        // The counter starts at 0 on a key's first use and is raised before the comparison, so the
        // first print expects 1 document and the second 2. A request that printed nothing, or
        // printed twice, fails here.
        EXPECT_EQ(printed.size(), ++printed_[printKey]) << key.toStdString();
        // value() gives an empty string for an index out of range, so when nothing was printed the
        // caller's text checks fail instead of reading past the list.
        return oneLine(printed.value(printed.size() - 1));
    }

    // Looks for each part anywhere in the one-line text. A row can thus be checked across its
    // columns, but the order of the parts among themselves is not.
    static void expectParts(const QString &text, const QStringList &parts)
    {
        for (const QString &part : parts)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }
    // The counterpart of expectParts. It would pass on an empty text, so it proves something only
    // beside a check that the document has its expected content.
    static void expectNone(const QString &text, const QStringList &parts)
    {
        for (const QString &part : parts)
            EXPECT_FALSE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }

private:
    // Counts the documents seen under each print key. GoogleTest builds a new fixture object for
    // each test, so the counts begin at zero every time.
    QMap<QString, int> printed_;
};

// The receipts report answers with this text as well, so the answer alone doesn't tell the two
// reports apart; their printed titles do.
const QString Detail = QStringLiteral("Cetak Detail Penjualan Obat");
const QString Rekap = QStringLiteral("Cetak Rekap Penjualan Obat");

} // namespace

// Runs the four reports on the same rows and checks that each product falls on one side. Detail
// types 1518 and 1519 go to the Bhp variants, and the rest, including a product with no type, to
// the plain ones.
TEST_F(PharmacySalesDetail, SplitTheProductsByDetailTypeBetweenTheTwoWindows)
{
    const QString medicines = print(QStringLiteral("cetak-DetailPenjualanObat"), Detail, PharmacySalesDetailDetailKey);
    // The fee counts once a line and stays out of the line's amount: 2 at 1.000 with a fee of 300
    // gives 2.000,00. Paracetamol has four prescribed and three sold lines, and 7 x 300 makes the
    // 2.100,00 of the total.
    expectParts(medicines, {"LAPORAN DETAIL PENJUALAN OBAT", "Periode : 2024-03-01 00:00:00 s/d 2024-03-01 23:59:59",
                            "Dewi Lestari", "Ruangan : SEMUA DEPO",
                            "01-03-2024 RS-0001 RM-001 AHMAD dr. Ratna Kusumawardhani, Sp.PD Paracetamol 500 mg 2 "
                            "1.000,00 0,00 300,00 0,00 2.000,00",
                            "01-03-2024 OB-0001 - BUDI Apt. Sari Paracetamol 500 mg 4 1.000,00",
                            // A sale without a receipt is still a sale.
                            "OB-0003", "RS-0004",
                            // A product without a detail type is no consumable.
                            "Tanpa Jenis 1 700,00",
                            // 2+3+1+1+1 prescribed, 4+3+1 sold; 2.000+3.000+1.200+700+1.000+4.000+3.000+1.000.
                            "TOTAL 16 2.100,00 15.900,00"});
    // RJ-0004 has a medicine, a receipt and a date in the period. Its number is what keeps it out,
    // as a direct sale must begin with "OB".
    expectNone(medicines, {"Spuit", "Kasa", "RJ-0004"});

    const QString consumables = print(QStringLiteral("cetak-DetailPenjualanObat-Bhp"), Detail, PharmacySalesDetailDetailKey);
    // The quantity is 1 + 1 prescribed and 2 sold. The amount is 5.000 + 2.000 + 2 x 2.500, which
    // is 12.000. None of these lines has a fee, hence the 0,00.
    expectParts(consumables, {"Spuit 3 cc", "Kasa Steril", "TOTAL 4 0,00 12.000,00"});
    expectNone(consumables, {"Paracetamol", "Tanpa Jenis"});

    // The rooms are summed: Paracetamol at 1.000 from two depots is one line, at 1.200 another.
    const QString recap = print(QStringLiteral("cetak-RekapPenjualanObat"), Rekap, PharmacySalesDetailRecapKey);
    // At 1.000 the quantity is 2 + 3 + 1 prescribed and 4 + 3 + 1 sold, which is 14. The fee
    // column shows the 300 of one line, not a sum. The grand total of 16 and 15.900,00 equals that
    // of the detail report, as it should on the same rows.
    expectParts(recap, {"LAPORAN REKAP PENJUALAN OBAT", "Paracetamol 500 mg 14 1.000,00 0,00 300,00 0,00 14.000,00",
                        "Paracetamol 500 mg 1 1.200,00 0,00 300,00 0,00 1.200,00",
                        "Tanpa Jenis 1 700,00 0,00 0,00 0,00 700,00", "TOTAL 16 15.900,00"});
    expectNone(recap, {"Depo RJ", "Spuit"});

    const QString consumablesRecap = print(QStringLiteral("cetak-RekapPenjualanObat-Bhp"), Rekap, PharmacySalesDetailRecapKey);
    // Price is part of the grouping here too: the syringe prescribed at 5.000 and the two sold at
    // 2.500 stay two lines.
    expectParts(consumablesRecap, {"Spuit 3 cc 1 5.000,00", "Spuit 3 cc 2 2.500,00", "Kasa Steril 1 2.000,00"});
    // Four documents have been printed by now, and none of them may have gone to this key.
    EXPECT_TRUE(printedTexts(QStringLiteral("LaporanPenjualan")).isEmpty());
}

// The room filter applies to prescriptions and direct sales alike, while the patient group applies
// to prescriptions alone.
TEST_F(PharmacySalesDetail, NameTheRoomAndNarrowOnlyThePrescriptionsToThePatientGroup)
{
    // In each case listed must appear and left must not. Room 42 has just RS-0002, since the other
    // prescriptions and the OB sales belong to room 41.
    const struct {
        const char *room;
        const char *heading;
        QStringList listed, left;
    } cases[] = {
        {"42", "Ruangan : Depo IGD", {"RS-0002"}, {"RS-0001", "OB-0001"}},
        // No room of that id: the heading of every depot, the filter all the same.
        {"99", "Ruangan : SEMUA DEPO", {}, {"RS-0001", "RS-0002", "OB-0001"}},
    };
    for (const auto &c : cases) {
        const QString text =
            print(QStringLiteral("cetak-DetailPenjualanObat"), Detail, PharmacySalesDetailDetailKey, QString::fromLatin1(c.room));
        // The heading is put in front of the listed numbers, so the case of room 99, which lists
        // nothing, still has something to find in the document.
        expectParts(text, QStringList{QString::fromLatin1(c.heading)} + c.listed);
        expectNone(text, c.left);
    }
    const QString bpjs = print(QStringLiteral("cetak-DetailPenjualanObat"), Detail, PharmacySalesDetailDetailKey, {}, QStringLiteral("2"));
    // The OB sales stay although group 2 was asked for, because a direct sale has no patient group
    // to compare. RS-0003 goes, as its missing group equals no number.
    expectParts(bpjs, {"RS-0002", "OB-0001", "OB-0002"});
    expectNone(bpjs, {"RS-0001", "RS-0003"});
}

// This report has one age in its heading although it may list many patients, so the order of the
// rows decides whose age it is.
TEST_F(PharmacySalesDetail, ListTheSalesByDoctorWithTheFirstPatientsAge)
{
    // A second address of Siti's repeats none of her lines.
    givenRows(QStringLiteral("INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (3, 2, 'Jl. Kenanga 3');"));
    const QString status = QStringLiteral("Cetak Penjualan Obat Per Dokter");
    const QString text = print(QStringLiteral("cetak-PenjualanObatPerDokter"), status, PharmacySalesDetailDetailKey);
    // dr. Budi's line comes first: Siti's age.
    const int sitisAge = QDate::currentDate().year() - 2001;
    // Siti was born on 1 January, so the plain difference of years is right on any day of the
    // year. Consumables count here: dr. Budi's 3 x 1.000 + 2.000 is 5.000, and RS-0001 is 2 x
    // 1.000 + 5.000. RS-0004 is listed although it has no bill.
    expectParts(text, {QStringLiteral("Umur : %1 thn").arg(sitisAge), "Dokter : dr. Budi",
                       "RS-0002 Siti Kelompok : BPJS Ruangan : Poli Dalam", "Total dokter 4 5.000,00",
                       "Dokter : dr. Ratna Kusumawardhani, Sp.PD", "Total resep RS-0001 7.000,00",
                       "Total resep RS-0004 1.000,00", "Total dokter 4 8.000,00", "TOTAL 8 13.000,00"});
    // Its inner joins leave out the registration without a patient group.
    expectNone(text, {"RS-0003", "OB-0001"});

    // Doctor 12 prescribed for the BPJS patient alone, so group 1 leaves no rows. The report is
    // printed all the same, with a dash where the age would be.
    const QString none = print(QStringLiteral("cetak-PenjualanObatPerDokter"), status, PharmacySalesDetailDetailKey, {},
                               QStringLiteral("1"), QStringLiteral("12"));
    EXPECT_TRUE(none.contains(QStringLiteral("Umur : -"))) << none.toStdString();
}

// Both new sales point with nosbmlastfk at a cancelled receipt. What separates them is the receipt
// sbm6a, which names OB-0006 in its own nostrukfk, so looking at the last receipt alone would lose
// that sale.
TEST_F(PharmacySalesDetail, TheReceiptsReportListsASaleOnlyWhileAReceiptOfItStands)
{
    // OB-0005's only receipt was cancelled; OB-0006's last one was, its first stands.
    givenRows(QStringLiteral(
        "INSERT INTO strukpelayanan_t (norec, nostruk, namapasien_klien, tglstruk, nostruk_intern,"
        " objectpegawaipenanggungjawabfk, objectruanganfk, nosbmlastfk, totalharusdibayar, totalprekanan) VALUES"
        " ('sp5', 'OB-0005', 'batal', '2024-03-01 12:30', '-', 31, 41, 'sbm5', 4444, 0),"
        " ('sp6', 'OB-0006', 'ulang', '2024-03-01 12:45', '-', 31, 41, 'sbm6b', 5555, 0);"
        "INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, objectpegawaipenerimafk, statusenabled) VALUES"
        " ('sbm5', 'sp5', '2024-03-01 12:35', 1, false), ('sbm6a', 'sp6', '2024-03-01 12:50', 1, NULL),"
        " ('sbm6b', 'sp6', '2024-03-01 12:55', 1, false);"));
    const QString text = print(QStringLiteral("cetak-KwitansiApotik"), Detail, PharmacySalesDetailDetailKey);
    // The cash total is the fixture's 37.000 plus the 5.555 of OB-0006. A statusenabled of NULL,
    // as sbm6a has, counts as standing; just false cancels.
    expectParts(text, {"01-03-2024 OB-0006 - ULANG 5.555,00 0,00", "TOTAL 42.555,00 40.000,00"});
    expectNone(text, {"OB-0005", "4.444,00"});
}

// Covers the ways in which a join could count money twice: several lines on a bill, two
// prescriptions on a bill, several lines in a sale, and a cashier with two logins.
TEST_F(PharmacySalesDetail, CountEachReceiptOnceInCashOrByItsGuarantor)
{
    // RS-0005 has its line on RS-0001's bill.
    givenRows(QStringLiteral(
        "INSERT INTO strukresep_t (norec, tglresep, noresep, penulisresepfk, ruanganfk, pasienfk) VALUES"
        " ('sr5', '2024-03-01 12:00', 'RS-0005', 11, 41, 'apd1');"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, jasa, strukresepfk, strukfk)"
        " VALUES ('pp8', 'apd1', 601, 1, 1000, 300, 'sr5', 'sb1');"));
    const QString text = print(QStringLiteral("cetak-KwitansiApotik"), Detail, PharmacySalesDetailDetailKey);
    // The first amount is what the patient pays and the second what the guarantor does. The cash
    // is 25.000 + 9.000 + 3.000, which is 37.000. RS-0005 shows zeros because RS-0001 already
    // carries their shared bill, and RS-0003's 15.000 enters no column since it has no group.
    expectParts(text, {"LAPORAN KWITANSI APOTIK", "Ruangan : SEMUA DEPO", "Kelompok Pasien : BPJS",
                       "01-03-2024 RS-0002 RM-002 SITI 0,00 40.000,00", "Subtotal 0,00 40.000,00",
                       "Kelompok Pasien : Umum/Pribadi",
                       // Two lines of one bill, once; the bill counts on the first of its two prescriptions.
                       "01-03-2024 RS-0001 RM-001 AHMAD 25.000,00 0,00", "01-03-2024 RS-0005 RM-001 AHMAD 0,00 0,00",
                       // A sale of two lines, and one paid to an employee of two logins, once each.
                       "01-03-2024 OB-0001 - BUDI 9.000,00 0,00", "01-03-2024 OB-0002 RM-002 SITI 3.000,00 0,00",
                       "Subtotal 37.000,00 0,00",
                       // No patient group: listed, with nothing in either column.
                       "01-03-2024 RS-0003 RM-001 AHMAD 0,00 0,00", "TOTAL 37.000,00 40.000,00"});
    // RS-0004 has no bill and OB-0003 no receipt. RJ-0004 does have a receipt, but its number
    // doesn't begin with "OB".
    expectNone(text, {"RS-0004", "OB-0003", "RJ-0004"});

    // RS-0003 is in room 41 as well, so it is the group that drops it, while the OB sales pass the
    // group filter untouched. The cash total therefore stays at 37.000 and the guarantor's falls
    // to zero.
    const QString umum = print(QStringLiteral("cetak-KwitansiApotik"), Detail, PharmacySalesDetailDetailKey, QStringLiteral("41"),
                               QStringLiteral("1"));
    expectParts(umum, {"Ruangan : Depo RJ", "RS-0001", "OB-0001", "OB-0002", "TOTAL 37.000,00 0,00"});
    expectNone(umum, {"RS-0002", "RS-0003"});
}
