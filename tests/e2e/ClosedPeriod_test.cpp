// November's cashier and revenue documents printed before and after the December receipts
// of its bills were taken: a closed period reads nothing dated after its end, so every one
// prints the same amounts, and each bill's money stands under the cashier who took it then.
#include "tests/support/CashierReportTest.h"
#include "tests/support/DocumentTable.h"

#include <functional>

using namespace PrintedAmounts;

namespace {

// NV-21: a bill of 28 November, 300.000: 100.000 in cash that day to Kasir Pagi, 200.000 by
// card on 2 December to Kasir Sore. NV-52: a bill of 24 November, 150.000: 200.000 in cash
// that day to Kasir Malam, 50.000 refunded on 3 December by Kasir Pagi. Each bill's last
// receipt is its December one.
const char *const ClosedPeriodFixture = R"(
INSERT INTO pegawai_m (id, namalengkap, namaexternal) VALUES (1, 'Kasir Pagi', 'Kasir Pagi'), (2, 'Kasir Sore', 'Kasir Sore'),
  (3, 'Kasir Malam', 'Kasir Malam'), (11, 'dr. Ratna', NULL);
INSERT INTO loginuser_s (id, namauser, objectpegawaifk, namaexternal) VALUES (1, 'pagi', 1, 'pagi'), (2, 'sore', 2, 'sore'),
  (3, 'malam', 3, 'malam');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-21', 'Ahmad'), (2, 'RM-52', 'Siti');
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Dalam', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum');
INSERT INTO carabayar_m VALUES (1, 'Tunai'), (2, 'Kartu Debit');
INSERT INTO kelompokproduk_m VALUES (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (1, 'Konsultasi', 26);
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1);
INSERT INTO produk_m VALUES (501, 'Konsultasi', 1);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,
                            objectkelompokpasienlastfk) VALUES
  ('pd21', 'NV-21', 1, '2025-11-28 08:00', 31, 11, 1), ('pd52', 'NV-52', 2, '2025-11-24 08:00', 31, 11, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('ap21', 'pd21', 31, 11), ('ap52', 'pd52', 31, 11);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, nosbmlastfk) VALUES
  ('sp21', 'SP-21', 'pd21', 1, '2025-11-28 09:00', 300000, 'sbm21b'),
  ('sp52', 'SP-52', 'pd52', 2, '2025-11-24 09:00', 150000, 'sbm52b');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, strukfk) VALUES
  ('pp21', 'ap21', 501, '2025-11-28 08:30', 1, 300000, 'sp21'), ('pp52', 'ap52', 501, '2025-11-24 08:30', 1, 150000, 'sp52');
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, jumlah, strukfk) VALUES
  ('ppd21', 'pp21', 35, 60000, 1, 'sp21'), ('ppd52', 'pp52', 35, 30000, 1, 'sp52');
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,
                                    objectpegawaipenerimafk) VALUES
  ('sbm21a', 'BKM-21A', 'sp21', '2025-11-28 10:00', 100000, 'Pembayaran Tagihan Pasien', 1),
  ('sbm21b', 'BKM-21B', 'sp21', '2025-12-02 10:00', 200000, 'Pelunasan Tagihan', 2),
  ('sbm52a', 'BKM-52A', 'sp52', '2025-11-24 10:00', 200000, 'Pembayaran Tagihan Pasien', 3),
  ('sbm52b', 'BKM-52B', 'sp52', '2025-12-03 10:00', -50000, 'Pengembalian', 1);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('c21a', 'sbm21a', 1, 100000), ('c21b', 'sbm21b', 2, 200000), ('c52a', 'sbm52a', 1, 200000), ('c52b', 'sbm52b', 1, -50000);
)";

// The database as it stood at November's end.
const char *const ClosedPeriodBeforeDecember = R"(
DELETE FROM strukbuktipenerimaancarabayar_t WHERE nosbmfk IN ('sbm21b', 'sbm52b');
UPDATE strukpelayanan_t SET nosbmlastfk = 'sbm21a' WHERE norec = 'sp21';
UPDATE strukpelayanan_t SET nosbmlastfk = 'sbm52a' WHERE norec = 'sp52';
DELETE FROM strukbuktipenerimaan_t WHERE norec IN ('sbm21b', 'sbm52b');
)";

// Both bounds carry a time, with + for the space as in a query string, so the period runs to the
// last second of 30 November and the receipts of 2 and 3 December fall outside it.
const QByteArray ClosedPeriodNovember = "tglAwal=2025-11-01+00:00:00&tglAkhir=2025-11-30+23:59:59";
const QByteArray ClosedPeriodListed = R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})";

// The leading = is joined on to a document's name, which so becomes the request's first key,
// without a value. ClosedPeriodNovember has to stay above these constants, since those of one
// source file are initialised from top to bottom.
const QByteArray ClosedPeriodByCashier = "=&" + ClosedPeriodNovember + "&idRuangan=&idDokter=&NamaKasir=&view=false";
const QByteArray ClosedPeriodByDoctor = "=&" + ClosedPeriodNovember + "&idRuangan=&idDokter=&nama=&view=false";
const QByteArray ClosedPeriodReceipts = "=77&" + ClosedPeriodNovember + "&p=&d=&r=&dr=&view=false";

// A row added here needs no further code: SetUp prepares the printer folder it names and
// everyDocument prints it in both runs. Several rows share a printer, eight of them
// LaporanPenerimaan, so the printer alone does not tell the documents apart. The tests that build
// their own queries still rely on the folders these rows name.
const TabledDocument ClosedPeriodDocuments[] = {
    {"cashier receipt report", "LaporanPenerimaan", "cetak-laporan-penerimaan" + ClosedPeriodByCashier, ClosedPeriodListed},
    {"receipt recap", "RekapPenerimaan", "cetak-rekap-penerimaan" + ClosedPeriodByCashier,
     R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})"},
    {"in-hours receipts", "LaporanPenerimaan", "cetak-laporan-penerimaan-remun" + ClosedPeriodByCashier, ClosedPeriodListed},
    {"off-hours receipts", "LaporanPenerimaan", "cetak-laporan-penerimaan-ffs" + ClosedPeriodByCashier, ClosedPeriodListed},
    {"in-hours revenue", "LaporanPenerimaan", "cetak-laporan-pendapatan-remun" + ClosedPeriodByDoctor, ClosedPeriodListed},
    {"off-hours revenue", "LaporanPenerimaan", "cetak-laporan-pendapatan-ffs" + ClosedPeriodByDoctor, ClosedPeriodListed},
    {"revenue by doctor", "LaporanPenerimaan",
     "cetak-laporan-pendapatan-perdokter=&" + ClosedPeriodNovember + "&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false", ClosedPeriodListed},
    {"receipt list", "LaporanPenerimaan", "cetak-laporan-penerimaan-kasir" + ClosedPeriodReceipts, ClosedPeriodListed},
    {"receipt list of the older layout", "LaporanPenerimaanKasir", "cetak-laporan-penerimaan-kasir-lama" + ClosedPeriodReceipts, ClosedPeriodListed},
    {"paid services list", "LaporanPenerimaanKasir", "cetak-laporan-penerimaan-kasir-apd" + ClosedPeriodReceipts, ClosedPeriodListed},
    {"receipts per transaction", "LaporanPenerimaan",
     "cetak-laporan-penerimaan-pertransaksi=&" + ClosedPeriodNovember + "&r=&dr=&view=false&pegawai=", ClosedPeriodListed},
};

class ClosedPeriod : public CashierReportTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ClosedPeriodFixture));
        // A printer that several documents share is handed over once for each of them, so
        // usePrinterFolder has to bear the same key more than once.
        for (const TabledDocument &document : ClosedPeriodDocuments)
            usePrinterFolder(QString::fromLatin1(document.printer));
        CashierReportTest::SetUp();
    }

    // The lines of a whole run are kept in the map, so that the first run outlasts the change of
    // the database and can be held against the second.
    QMap<QString, QStringList> everyDocument()
    {
        return printEvery(ClosedPeriodDocuments, [this](const QString &printer, const QByteArray &query,
                                                        const QByteArray &answer) { return print(printer, query, answer); });
    }
};

} // namespace

// The later state is printed first, because the fixture already holds the December receipts:
// taking them out is a plain delete, while the other order would need them inserted again.
TEST_F(ClosedPeriod, NovembersDocumentsPrintTheSameBeforeAndAfterDecembersReceipts)
{
    const QMap<QString, QStringList> after = everyDocument();
    // Besides deleting the December receipts, this points nosbmlastfk back from sbm21b to sbm21a
    // and from sbm52b to sbm52a. A document that reached November's money through a bill's last
    // receipt would meet a December one in the first run and a November one in the second, and its
    // figures would part.
    givenRows(QString::fromUtf8(ClosedPeriodBeforeDecember));
    const QMap<QString, QStringList> before = everyDocument();
    // The two runs are held against each other, not against known amounts; those are checked in
    // tests further down.
    expectSameFigures(after, "of November with the December receipts", before, "of November before them");
}

// The December receipts stay in place here, so the last receipt of NV-21 is Kasir Sore's and that
// of NV-52 is Kasir Pagi's. A recap that took the cashier from nosbmlastfk would name the wrong
// one for both bills.
TEST_F(ClosedPeriod, ABillsNovemberMoneyStandsUnderTheCashierWhoTookItThen)
{
    const QStringList recap = print(QStringLiteral("RekapPenerimaan"), "cetak-rekap-penerimaan" + ClosedPeriodByCashier,
                                    R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})");
    const std::string printed = recap.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(recap, {QStringLiteral("NV-21"), QStringLiteral("Kasir Pagi")}).isEmpty()) << printed;
    EXPECT_FALSE(lineWith(recap, {QStringLiteral("NV-52"), QStringLiteral("Kasir Malam")}).isEmpty()) << printed;
    // Kasir Sore's single receipt is the card payment of 2 December, so the name has no place in
    // November. Kasir Pagi cannot be ruled out the same way, having taken NV-21's cash that month.
    EXPECT_TRUE(lineWith(recap, {QStringLiteral("Kasir Sore")}).isEmpty()) << printed;
}

TEST_F(ClosedPeriod, ABillPaidInTwoPeriodsCountsItsWholeOnceOverThemOnThePaidServices)
{
    const auto paid = [this](const QByteArray &period) {
        return print(QStringLiteral("LaporanPenerimaanKasir"), "cetak-laporan-penerimaan-kasir-apd=77&" + period +
                                                                   "&p=&d=&r=&dr=&view=false",
                     ClosedPeriodListed);
    };
    const QStringList november = paid(ClosedPeriodNovember);
    // This period begins the second after November's ends, so no receipt of the fixture falls in
    // both or between them, and a bill's two sums add up to its whole.
    const QStringList december = paid("tglAwal=2025-12-01+00:00:00&tglAkhir=2025-12-31+23:59:59");
    const std::string printed = (november + december).join(u'\n').toStdString();
    // Cash and non-cash of a bill's rows.
    const auto taken = [](const QStringList &lines, const QString &bill) {
        // value() gives a default amount for a column that is not there, so a bill whose rows
        // yield no sums comes to 0 instead of reading past the end of the list.
        const QList<Cents> sums = columnSums(linesWith(lines, {bill}));
        // NV-21 is paid in cash in November and by card in December, which are different columns;
        // adding the two lets one check serve both months.
        return sums.value(0) + sums.value(1);
    };
    const struct {
        const char *bill;
        // Amounts are in hundredths of a rupiah, so 100.000 is 10000000. NV-21's two amounts make
        // up its 300.000. NV-52 has its whole 150.000 in November, 200.000 taken less 50.000
        // change, and so 0 in December although the refund is dated there.
        Cents november, december;
    } bills[] = {{"NV-21", 10000000, 20000000}, {"NV-52", 15000000, 0}};
    for (const auto &bill : bills) {
        SCOPED_TRACE(bill.bill);
        const QString number = QString::fromLatin1(bill.bill);
        EXPECT_EQ(rupiah(taken(november, number)), rupiah(bill.november)) << "November's paid services\n" << printed;
        EXPECT_EQ(rupiah(taken(december, number)), rupiah(bill.december)) << "December's paid services\n" << printed;
    }
    // What each drawer took in November: Kasir Pagi 100.000, Kasir Malam 150.000 of the 200.000 he took,
    // the rest being the change the bill did not owe.
    EXPECT_FALSE(lineWith(november, {"TOTAL", "250.000,00 0,00"}).isEmpty()) << printed;
}

TEST_F(ClosedPeriod, TheBillDatedDocumentsCountTheCountersMoneyInThePeriodItWasTaken)
{
    const QByteArray december = "tglAwal=2025-12-01+00:00:00&tglAkhir=2025-12-31+23:59:59";
    const auto byCashier = [](const QByteArray &period) { return "=&" + period + "&idRuangan=&idDokter=&NamaKasir=&view=false"; };
    // The cash and non-cash takings a document prints: the summary's first two amounts, or
    // those of the recap's TOTAL.
    const auto summary = [](const QStringList &lines) {
        // The heading must be a line by itself, since indexOf looks for an equal string, not for a
        // part of one. The lines from there on are joined first, so it does not matter over how
        // many of them the amounts are spread. Without the heading the list is empty, which
        // differs even from {0, 0}: a missing summary fails instead of passing for no takings.
        const qsizetype at = lines.indexOf(QStringLiteral("RINGKASAN PENERIMAAN"));
        return at < 0 ? QList<Cents>{} : amountsOf(lines.mid(at).join(u' ')).mid(0, 2);
    };
    // A recap of a period without money must still print its TOTAL line with two zero amounts, as
    // the last case expects {0, 0} and not an empty list.
    const auto total = [](const QStringList &lines) { return amountsOf(lineWith(lines, {QStringLiteral("TOTAL")})).mid(0, 2); };
    const struct {
        const char *document;
        const char *printer;
        std::function<QByteArray(const QByteArray &)> query;
        QByteArray answer;
        std::function<QList<Cents>(const QStringList &)> takings;
    } documents[] = {
        {"cashier receipt report", "LaporanPenerimaan",
         [&](const QByteArray &period) { return "cetak-laporan-penerimaan" + byCashier(period); }, ClosedPeriodListed, summary},
        {"receipt recap", "RekapPenerimaan", [&](const QByteArray &period) { return "cetak-rekap-penerimaan" + byCashier(period); },
         R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})", total},
        {"revenue by doctor", "LaporanPenerimaan",
         [](const QByteArray &period) {
             return "cetak-laporan-pendapatan-perdokter=&" + period + "&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false";
         },
         ClosedPeriodListed, summary},
    };
    // NV-21's 100.000 in cash and NV-52's 150.000 (the 50.000 beyond its amount due was change)
    // in November, NV-21's 200.000 by card in December: the bills' 450.000 once over the two.
    const struct {
        const char *state;
        bool withDecember;
        const QByteArray &period;
        QList<Cents> takings;
    } cases[] = {
        {"November with the December rows", true, ClosedPeriodNovember, {25000000, 0}},
        {"December", true, december, {0, 20000000}},
        {"November before the December rows", false, ClosedPeriodNovember, {25000000, 0}},
        {"December before its rows", false, december, {0, 0}},
    };
    // The order of the cases matters: those with the December rows come first, since nothing in
    // the test puts the rows back once they are deleted.
    for (const auto &c : cases) {
        // This runs for both of the last two cases. The second time it finds nothing to delete and
        // sets nosbmlastfk to the value it already has.
        if (!c.withDecember)
            givenRows(QString::fromUtf8(ClosedPeriodBeforeDecember));
        for (const auto &document : documents) {
            SCOPED_TRACE(std::string(document.document) + ", " + c.state);
            const QStringList lines = print(QString::fromLatin1(document.printer), document.query(c.period), document.answer);
            // The whole pair must match, cash first. The refund of 3 December must not turn that
            // month's cash into -5000000: it stays 0 beside the 20000000 by card.
            EXPECT_EQ(document.takings(lines), c.takings) << lines.join(u'\n').toStdString();
        }
    }
}

TEST_F(ClosedPeriod, TheRecapPutsEachPeriodsMoneyUnderTheCashierWhoTookIt)
{
    const auto recap = [this](const QByteArray &period) {
        return print(QStringLiteral("RekapPenerimaan"),
                     "cetak-rekap-penerimaan=&" + period + "&idRuangan=&idDokter=&NamaKasir=&view=false",
                     R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})");
    };
    const QStringList november = recap(ClosedPeriodNovember);
    const QStringList december = recap("tglAwal=2025-12-01+00:00:00&tglAkhir=2025-12-31+23:59:59");
    const std::string printed = (november + december).join(u'\n').toStdString();
    const struct {
        const char *period;
        const QStringList &lines;
        const char *bill;
        const char *cashier;
        Cents taken;
    } cases[] = {
        {"November", november, "NV-21", "Kasir Pagi", 10000000},
        {"November", november, "NV-52", "Kasir Malam", 15000000},
        {"December", december, "NV-21", "Kasir Sore", 20000000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.period) + " " + c.bill);
        const QString line = lineWith(c.lines, {QString::fromLatin1(c.bill), QString::fromLatin1(c.cashier)});
        // A missing line has no amounts to look at, so this ends the test; the later cases and the
        // check on NV-52 in December are then not reached.
        ASSERT_FALSE(line.isEmpty()) << printed;
        // The amount may stand in any column, since NV-21's November money is cash and its
        // December money a card payment.
        EXPECT_TRUE(amountsOf(line).contains(c.taken)) << line.toStdString();
    }
    // NV-52's refund took back only the change: December owes it nothing, and lists it nowhere.
    EXPECT_TRUE(lineWith(december, {QStringLiteral("NV-52")}).isEmpty()) << printed;
}
