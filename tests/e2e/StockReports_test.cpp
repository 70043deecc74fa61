// The stock-taking reports, the inventory recap, the room stock and the stock card, asked
// for over HTTP and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

namespace {

// Two rooms. Closing sc1 (in March) counts products of both rooms; two lines of its own
// receipt carry its Meropenem, and a line of another receipt carries the same product and
// closing. sc2 lies on the end bound's first instant, sc3 later that day. The recap has
// rows of both rooms in March. The room stock holds Meropenem at two net prices in room 1
// (one of them over two rows) and a row whose origin is unknown. The prepared stock-taking
// rows lie in two rooms and two months; the stock card has two prepared histories.
const char *const StockReportsFixture = R"(
INSERT INTO ruangan_m (id, namaruangan) VALUES (1, 'Depo Farmasi IGD'), (2, 'Gudang Alat Kesehatan');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Ampul'), (2, 'Box'), (3, 'Unit');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (1, 'Obat');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (1, 'Obat Injeksi', 1);
INSERT INTO asalproduk_m (id, asalproduk) VALUES (1, 'BLUD');
INSERT INTO produk_m (id, namaproduk, kdproduk, kodebmn, objectsatuanstandarfk, objectdetailjenisprodukfk) VALUES
  (11, 'Meropenem 1 g', 'OBT-11', 'BMN-11', 1, 1), (12, 'Kasa Steril', 'BHP-12', 'BMN-12', 2, 1),
  (13, 'Ventilator ICU', 'ALK-13', NULL, 3, 1);
INSERT INTO strukpelayanan_t (norec, nostruk, tglstruk) VALUES
  ('sp1', 'RS-1', '2024-03-01 09:00'), ('sp2', 'RS-2', '2024-03-05 10:00');
INSERT INTO strukclosing_t (norec, tglclosing) VALUES
  ('sc1', '2024-03-10 10:00'), ('sc2', '2024-03-31 00:00'), ('sc3', '2024-03-31 08:00');
INSERT INTO stokprodukdetailopname_t (norec, noclosingfk, nostrukterimafk, objectprodukfk, objectruanganfk,
                                      qtyproduksystem, harganetto1) VALUES
  ('o1', 'sc1', 'sp1', 11, 1, 10, 1500.5), ('o2', 'sc1', 'sp2', 12, 2, 3, 2000),
  ('o3', 'sc2', 'sp2', 13, 2, 1, 250000), ('o4', 'sc3', 'sp1', 11, 1, 99, 1);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, noclosingfk, tglkadaluarsa) VALUES
  ('d1', 'sp1', 11, 'sc1', '2026-05-31'), ('d2', 'sp1', 11, 'sc1', '2025-12-31'),
  ('d3', 'sp2', 12, 'sc1', '2027-01-31'), ('d4', 'sp2', 11, 'sc1', '2024-06-30');
INSERT INTO rekappersediaan_t (produkfk, strukclosingfk, objectruanganfk, bawal, hargaawal, jumlahawal, bpenerimaan,
                               hargapenerimaan, jumlahpenerimaan, bpengeluaran, hargapengeluaran, jumlahpengeluaran,
                               bakhir, hargaakhir, jumlahakhir) VALUES
  (12, 'sc1', 2, 5, 2000, 10000, 3, 2000, 6000, 5, 2000, 10000, 3, 2000, 6000),
  (11, 'sc1', 1, 4, 1500.5, 6002, 10, 1500.5, 15005, 4, 1500.5, 6002, 10, 1500.5, 15005);
INSERT INTO stokprodukdetail_t (norec, objectprodukfk, nostrukterimafk, qtyproduk, harganetto1, objectruanganfk,
                                objectasalprodukfk) VALUES
  ('s1', 11, 'sp1', 4, 1500.5, 1, 1), ('s2', 11, 'sp1', 6, 1500.5, 1, 1), ('s3', 11, 'sp2', 2, 1600, 1, 1),
  ('s4', 12, 'sp2', 3, 2000, 2, 1), ('s5', 12, 'sp2', 50, 2000, 2, 9);
INSERT INTO temp_laporanstokopname_t (tanggal, objectruanganfk, ruangan, kodebarang, namabarang, satuan, jumlah,
                                      hargasatuan, total, tglkadaluarsa) VALUES
  ('2024-03-10 10:00', 1, 'Depo Farmasi IGD', 'OBT-11', 'Meropenem 1 g', 'Ampul', 10, 1500.5, 15005, '2025-12-31'),
  ('2024-03-10 10:00', 2, 'Gudang Alat Kesehatan', 'BHP-12', 'Kasa Steril', 'Box', 3, 2000, 6000, NULL),
  ('2024-04-10 10:00', 2, 'Gudang Alat Kesehatan', 'BHP-12', 'Kasa Steril', 'Box', 7, 2000, 14000, NULL);
INSERT INTO tempriwayatpersediaan_t (idriwayat, namaproduk, objectprodukfk, kodebmn, satuanstandar, tglstruk, qtyawal,
                                     ttlawal, harga, qtymasuk, ttlmasuk, qtykeluar, ttlkeluar, qtyakhir, ttlakhir) VALUES
  ('h1', 'Meropenem 1 g', 11, 'BMN-11', 'Ampul', '2024-03-01 09:00', 4, 6002, 1500.5, 10, 15005, 0, 0, 14, 21007),
  ('h1', 'Meropenem 1 g', 11, 'BMN-11', 'Ampul', '2024-03-12 14:00', 14, 21007, 1500.5, 0, 0, 4, 6002, 10, 15005),
  ('h2', 'Kasa Steril', 12, 'BMN-12', 'Box', '2024-03-05 10:00', 5, 10000, 2000, 3, 6000, 5, 10000, 3, 6000);
INSERT INTO jabatan_m (id, namajabatan) VALUES (853, 'Kepala Bidang Penunjang Medis');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabataninternalfk) VALUES
  (285, 'dr. Bernadette Hadiwidjojo', '197211052002122004', 853);
)";

const QString StockReportsPrintKey = QStringLiteral("LaporanPedapatan");
const QString StockReportsLoadKey = QStringLiteral("LaporanPenerimaan");
const QByteArray StockReportsMarch = "&awal=2024-03-01&akhir=2024-03-31";

class StockReports : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(StockReportsFixture));
        usePrinterFolder(StockReportsPrintKey);
        // The key the printer list comes up on names another printer: nothing goes there.
        usePrinterFolder(StockReportsLoadKey);
        DocumentTest::SetUp();
    }

    // The lines of the one document a request printed by Dewi Lestari, each on one line,
    // after checking that every line of expected is printed, with the printed-by line, and
    // no line of absent; none when it printed nothing.
    QStringList printedReport(const QByteArray &query, const QList<QStringList> &expected,
                              const QList<QStringList> &absent = {})
    {
        removePdfs(printerFolder(StockReportsPrintKey));
        EXPECT_EQ(request("/printvb/logistik?" + query + "&view=false&user=Dewi+Lestari").toStdString(),
                  R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
        const QStringList texts = printedTexts(StockReportsPrintKey);
        EXPECT_EQ(texts.size(), 1) << program.output().toStdString();
        EXPECT_TRUE(printedTexts(StockReportsLoadKey).isEmpty());
        const QStringList lines = texts.isEmpty() ? QStringList() : oneLinesOf(texts.last());
        const std::string page = lines.join(u'\n').toStdString();
        for (const QStringList &parts : expected + QList<QStringList>{{"Dicetak oleh", "Dewi Lestari"}})
            EXPECT_EQ(linesWith(lines, parts).size(), 1) << parts.join(u' ').toStdString() << "\n" << page;
        for (const QStringList &parts : absent)
            EXPECT_TRUE(linesWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << page;
        return lines;
    }
};

// A report for every room ("") or one: the lines it prints and the lines it must not.
struct RoomCase {
    const char *room;
    QList<QStringList> expected;
    QList<QStringList> absent;
};

const QStringList MeropenemCounted = {"11", "Meropenem 1 g", "Ampul", "01/03/2024", "31/12/2025", "10", "1.500,50",
                                      "15.005,00"};
const QStringList KasaCounted = {"12", "Kasa Steril", "Box", "05/03/2024", "31/01/2027", "3", "2.000,00", "6.000,00"};
const QStringList VentilatorCounted = {"13", "Ventilator ICU", "Unit", "05/03/2024", "1", "250.000,00", "250.000,00"};

} // namespace

TEST_F(StockReports, TheClosingReportListsEachCountedProductOnceByRoomWithTheirTotals)
{
    const RoomCase cases[] = {
        {"",
         {{"Ruangan", "Depo Farmasi IGD"}, MeropenemCounted, {"Jumlah", "10", "15.005,00"},
          {"Ruangan", "Gudang Alat Kesehatan"}, KasaCounted, VentilatorCounted, {"Jumlah", "4", "256.000,00"},
          {"TOTAL", "14", "271.005,00"}},
         // The closing later on the end day, and the expiry of another receipt's line.
         {{"99"}, {"30/06/2024"}, {"31/05/2026"}}},
        {"2",
         {{"Ruangan", "Gudang Alat Kesehatan"}, KasaCounted, VentilatorCounted, {"TOTAL", "4", "256.000,00"}},
         {{"Depo Farmasi IGD"}, {"Meropenem"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.room);
        printedReport(QByteArray("cetak-stokopname=1") + StockReportsMarch + "&ruangan=" + c.room,
                      c.expected + QList<QStringList>{{"Periode", "Maret 2024"}}, c.absent);
    }
}

TEST_F(StockReports, ThePreparedStockTakingReportsTheRowsOfThePeriodAndRoom)
{
    const QStringList meropenem = {"10/03/2024", "OBT-11", "Meropenem 1 g", "Ampul", "31/12/2025", "10", "1.500,50",
                                   "15.005,00"};
    const QStringList kasa = {"10/03/2024", "BHP-12", "Kasa Steril", "Box", "3", "2.000,00", "6.000,00"};
    const RoomCase cases[] = {
        {"",
         {{"Ruangan", "Depo Farmasi IGD"}, meropenem, {"Ruangan", "Gudang Alat Kesehatan"}, kasa,
          {"TOTAL", "13", "21.005,00"}},
         {{"14.000,00"}}},
        {"2", {{"Ruangan", "Gudang Alat Kesehatan"}, kasa, {"TOTAL", "3", "6.000,00"}}, {{"Meropenem"}, {"14.000,00"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.room);
        printedReport(QByteArray("cetak-stokopname2=1") + StockReportsMarch + "&ruangan=" + c.room,
                      c.expected + QList<QStringList>{{"Periode", "Maret 2024"}}, c.absent);
    }
}

TEST_F(StockReports, TheRecapShowsEachPhaseByRoomAndNamesTheRoomAskedFor)
{
    // Each phase's quantity and value, and under the values their unit price.
    const QStringList meropenem = {"11", "OBT-11", "Meropenem 1 g", "Ampul", "4", "6.002,00", "10", "15.005,00", "4",
                                   "6.002,00", "10", "15.005,00"};
    const QStringList meropenemPrices = {"1.500,50", "1.500,50", "1.500,50", "1.500,50"};
    const QStringList kasa = {"12", "BHP-12", "Kasa Steril", "Box", "5", "10.000,00", "3", "6.000,00", "5", "10.000,00",
                              "3", "6.000,00"};
    const QStringList kasaPrices = {"2.000,00", "2.000,00", "2.000,00", "2.000,00"};
    const struct {
        QByteArray period;
        const char *room;
        const char *roomText;
        QList<QStringList> expected;
        QList<QStringList> absent;
    } cases[] = {
        // Without a room the text is "ALL", whatever room the first row is of.
        {StockReportsMarch, "", "ALL",
         {{"Ruangan", "Depo Farmasi IGD"}, meropenem, meropenemPrices, {"Ruangan", "Gudang Alat Kesehatan"}, kasa,
          kasaPrices, {"TOTAL", "9", "16.002,00", "13", "21.005,00", "9", "16.002,00", "13", "21.005,00"}},
         {}},
        {StockReportsMarch, "2", "Gudang Alat Kesehatan", {kasa, kasaPrices, {"TOTAL", "5", "10.000,00", "3", "6.000,00"}},
         {{"Meropenem"}}},
        {"&awal=2023-03-01&akhir=2023-03-31", "", "ALL", {}, {{"Meropenem"}, {"Kasa"}}},
        {"&awal=2023-03-01&akhir=2023-03-31", "2", "ALL", {}, {{"Kasa"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.period.toStdString() + " " + c.room);
        const QStringList lines =
            printedReport("cetak-rekappersediaan=1" + c.period + "&ruangan=" + c.room, c.expected, c.absent);
        // The room text is the report header's line, above every group's.
        const QStringList roomLines = linesWith(lines, {"Ruangan :"});
        ASSERT_FALSE(roomLines.isEmpty());
        EXPECT_EQ(roomLines.first(), QStringLiteral("Ruangan : ") + c.roomText);
    }
}

TEST_F(StockReports, TheRoomStockSumsEachProductPerPriceAndRoom)
{
    const QStringList atFirstPrice = {"11", "BMN-11", "Meropenem 1 g", "Ampul", "10", "1.500,50", "15.005,00"};
    const QStringList atSecondPrice = {"11", "BMN-11", "Meropenem 1 g", "Ampul", "2", "1.600,00", "3.200,00"};
    // The stock of an unknown origin is left out.
    const QStringList kasa = {"12", "BMN-12", "Kasa Steril", "Box", "3", "2.000,00", "6.000,00"};
    const RoomCase cases[] = {
        {"",
         {{"Ruangan", "Depo Farmasi IGD"}, atFirstPrice, atSecondPrice, {"Jumlah", "12", "18.205,00"},
          {"Ruangan", "Gudang Alat Kesehatan"}, kasa, {"TOTAL", "15", "24.205,00"}},
         {{"Kasa Steril", "53"}, {"106.000,00"}}},
        {"2", {kasa, {"TOTAL", "3", "6.000,00"}}, {{"Meropenem"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.room);
        printedReport(QByteArray("cetak-stokruangan=1&ruangan=") + c.room, c.expected, c.absent);
    }
}

TEST_F(StockReports, TheStockCardListsOneHistoryWithItsSigner)
{
    // The signer's lines under "Mengetahui,": position, name and NIP.
    const struct {
        const char *signerChange;
        QStringList signer;
    } cases[] = {
        {nullptr, {"Kepala Bidang Penunjang Medis", "dr. Bernadette Hadiwidjojo", "NIP. 197211052002122004"}},
        {"UPDATE pegawai_m SET nippns = NULL, namalengkap = NULL WHERE id = 285",
         {"Kepala Bidang Penunjang Medis", "-", "NIP. -"}},
        {"UPDATE pegawai_m SET objectjabataninternalfk = 854 WHERE id = 285", {"-", "-", "NIP. -"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.signerChange ? c.signerChange : "");
        if (c.signerChange)
            givenRows(QString::fromLatin1(c.signerChange));
        // The end date plays no part, not even as a date.
        const QStringList lines = printedReport(
            "cetak-riwayatpersediaan=1&awal=2024-03-01&akhir=bukan&id=h1",
            {{"Bulan", "Maret 2024"},
             {"01/03/2024", "11", "BMN-11", "Meropenem 1 g", "Ampul", "1.500,50", "4", "6.002,00", "10", "15.005,00",
              "0", "0,00", "14", "21.007,00"},
             {"12/03/2024", "11", "BMN-11", "Meropenem 1 g", "Ampul", "1.500,50", "14", "21.007,00", "0", "0,00", "4",
              "6.002,00", "10", "15.005,00"},
             {"TOTAL", "10", "15.005,00", "4", "6.002,00"}},
            {{"Kasa Steril"}});
        const qsizetype signedAt = lines.indexOf(QStringLiteral("Mengetahui,"));
        ASSERT_GE(signedAt, 0) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.mid(signedAt + 1, 3), c.signer) << lines.join(u'\n').toStdString();
    }
}

TEST_F(StockReports, OnAnEnglishWorkstationOnlyTheStockTakingNamesItsMonthInEnglish)
{
    restartWithLocale(QStringLiteral("C.UTF-8"));
    const struct {
        QByteArray query;
        QStringList month;
        QStringList absent;
    } cases[] = {
        {"cetak-rekappersediaan=1" + StockReportsMarch + "&ruangan=", {"Maret 2024"}, {"March"}},
        {"cetak-riwayatpersediaan=1&awal=2024-03-01&akhir=2024-03-31&id=h1", {"Bulan", "Maret 2024"}, {"March"}},
        {"cetak-stokopname=1" + StockReportsMarch + "&ruangan=", {"Periode", "March 2024"}, {"Maret"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        printedReport(c.query, {c.month}, {c.absent});
    }
}
