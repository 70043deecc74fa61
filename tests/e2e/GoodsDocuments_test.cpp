// The goods order proof and the goods receipt detail, proof and recap, asked for over HTTP
// and read back from the printed PDF.
#include "tests/support/LogistikDocumentTest.h"

#include <algorithm>

namespace {

// Signers of each kind: with a NIP, without one, without a name. An order of two lines
// whose header total is no line's price, and one without lines. Receipt sp1 has a line
// without discount, VAT or charge twice over and two realisations of one date; sp2 has
// no room, no supplier and no goods value; sp3 has no lines. The recap's receipts lie on
// both bounds, outside them, and carry "RS" in either case or not at all.
const char *const GoodsDocumentsFixture = R"(
INSERT INTO jabatan_m (id, namajabatan) VALUES (5, 'Kepala Gudang');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk) VALUES
  (1, 'Ani Susanti', '198001012005012001', 5), (2, 'Budi Hartono', NULL, NULL), (3, NULL, '197002022000031002', 5);
INSERT INTO departemen_m (id, namadepartemen) VALUES (5, 'Farmasi');
INSERT INTO ruangan_m (id, namaruangan, kdruangan, objectdepartemenfk) VALUES
  (1, 'Depo Rawat Inap', 'DRI', 5), (2, 'Gudang Farmasi', 'GF', 5);
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet'), (2, 'Botol');
INSERT INTO produk_m (id, namaproduk, kdproduk, objectsatuanstandarfk) VALUES
  (601, 'Betadine 60 ml', 'B-601', 2), (602, 'Amoxicillin 500 mg', 'A-602', 1);
INSERT INTO jenis_permintaan_m (id, name) VALUES (1, 'Amprahan');
INSERT INTO strukorder_t (norec, noorder, tglorder, objectruanganfk, objectruangantujuanfk, objectpegawaiorderfk,
                          keteranganorder, jenispermintaanfk, totalhargasatuan) VALUES
  ('so1', 'OR-0001', '2024-03-05 08:30', 1, 2, 2, 'Stok dua minggu', 1, 999),
  ('so2', 'OR-0002', '2024-03-06 09:00', 1, 2, 2, 'Tanpa barang', 1, NULL);
INSERT INTO orderpelayanan_t (norec, strukorderfk, objectprodukfk, qtyproduk, hargasatuan) VALUES
  ('op1', 'so1', 601, 2, 12500), ('op2', 'so1', 602, 30, 750);
INSERT INTO rekanan_m (id, namarekanan, kdrekanan) VALUES (7, 'PT Sumber Sehat', 'S7');
INSERT INTO asalproduk_m (id, asalproduk) VALUES (3, 'APBD');
INSERT INTO strukpelayanan_t (norec, nostruk, nofaktur, tglstruk, tglfaktur, tglkontrak, objectruanganfk,
                              objectrekananfk, namarekanan, totalhargasatuan, totaldiscount, totalppn,
                              totalharusdibayar, keteranganambil, nokontrak, nosppb) VALUES
  ('sp1', 'RS-001', 'F-001', '2024-03-01 00:00', '2024-02-28', '2024-02-20', 2, 7, 'PT Sumber Sehat',
   40000, 2000, 4000, 49800, 'Lengkap', 'K-01', 'SPPB-01'),
  ('sp2', 'rs-002', 'F-002', '2024-03-31 23:59:59', NULL, NULL, NULL, NULL, NULL, 0, 100, NULL, 700, NULL, NULL, NULL),
  ('sp3', 'RS-003', 'F-003', '2024-03-10 10:00', NULL, NULL, 2, 7, 'PT Sumber Sehat', NULL, NULL, NULL, 0, NULL, NULL,
   NULL),
  ('sp4', 'PB-004', 'F-004', '2024-03-15 10:00', NULL, NULL, 2, 7, NULL, NULL, NULL, NULL, 5000, NULL, NULL, NULL),
  ('sp5', 'RS-005', 'F-005', '2024-04-01 00:00', NULL, NULL, 2, 7, NULL, NULL, NULL, NULL, 9000, NULL, NULL, NULL),
  ('sp6', 'RS-006', 'F-006', '2024-02-29 23:59:59', NULL, NULL, 2, 7, NULL, NULL, NULL, NULL, 9000, NULL, NULL, NULL);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, objectasalprodukfk, objectsatuanstandarfk,
                                    qtyproduk, hargasatuan, hargadiscount, hargappn, hargatambahan) VALUES
  ('d1', 'sp1', 601, 3, 2, 2, 10000, 1000, 900, 500),
  ('d2', 'sp1', 602, 3, 1, 3, 5000, NULL, NULL, NULL),
  ('d3', 'sp1', 602, 3, 1, 3, 5000, NULL, NULL, NULL),
  ('d4', 'sp2', 602, NULL, 1, 1, 700, NULL, NULL, NULL),
  ('d5', 'sp4', 602, NULL, 1, 1, 5000, NULL, NULL, NULL),
  ('d6', 'sp5', 602, NULL, 1, 1, 9000, NULL, NULL, NULL),
  ('d7', 'sp6', 602, NULL, 1, 1, 9000, NULL, NULL, NULL);
INSERT INTO strukrealisasi_t (norec, tglrealisasi) VALUES ('r1', '2024-03-02'), ('r2', '2024-03-02');
INSERT INTO riwayatrealisasi_t (norec, penerimaanfk, objectstrukrealisasifk) VALUES
  ('rr1', 'sp1', 'r1'), ('rr2', 'sp1', 'r2');
)";

// Gives its rows to the base class, which does the requesting and reading. The expected amounts in
// the tests are worked out by hand from these rows, so a change to a price or quantity above has
// to be followed through each test that prints it.
class GoodsDocuments : public LogistikDocumentTest {
protected:
    GoodsDocuments() : LogistikDocumentTest(GoodsDocumentsFixture) {}

    // The signers are appended as they are, so they must start with "&". The view of "false" asks
    // for a print and not a preview.
    static QByteArray orderQuery(const char *order, const char *signers)
    {
        // Starts from a QByteArray so that each + joins bytes; two plain string literals or
        // pointers could not be added.
        return QByteArray("cetak-bukti-order=x&norec=") + order + signers + "&view=false&user=Dewi+Lestari";
    }
};

// Approver, requester, first and second further signers with their positions.
const char *const OrderSigners =
    "&setuju=1&minta=2&jsetuju=Kepala+Instalasi&jminta=Kepala+Depo&m1=&m2=99&j1=Kasubag+Umum&j2=";

} // namespace

// Order so1 was made so that the wrong source for a price shows: its header total of 999 is
// neither a line's amount nor their sum.
TEST_F(GoodsDocuments, TheOrderProofListsEachLineAtItsOwnPriceWithTheFourSigners)
{
    // The approver is employee 1, who has a NIP, and the requester employee 2, who has none. The
    // further signers are left empty and set to 99, an id that is not in the rows.
    const QStringList lines = printedLines(orderQuery("so1", OrderSigners));
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    // Lines by product name, each at its own price times its quantity.
    EXPECT_NE(lineWith(lines, {"1", "A-602", "602", "Amoxicillin 500 mg", "Tablet", "30", "22.500,00"}), QString())
        << text.toStdString();
    // 2 bottles at 12.500 make 25.000. The line is numbered 2 although it was inserted first,
    // because the numbers follow the order by name.
    EXPECT_NE(lineWith(lines, {"2", "B-601", "601", "Betadine 60 ml", "Botol", "2", "25.000,00"}), QString());
    // Both names are known to be present from the checks above, so neither position can be the -1
    // of a text not found.
    EXPECT_LT(text.indexOf(QStringLiteral("Amoxicillin")), text.indexOf(QStringLiteral("Betadine")));
    // 22.500 and 25.000 from the two lines.
    EXPECT_NE(lineWith(lines, {"TOTAL", "47.500,00"}), QString());
    // The header's own total must not appear anywhere. No other value of this order contains these
    // digits, so the search cannot hit by chance.
    EXPECT_FALSE(text.contains(QStringLiteral("999")));
    for (const char *part : {"OR-0001", "05-03-2024 08:30", "Depo Rawat Inap", "Gudang Farmasi", "Stok dua minggu",
                             "Kepala Instalasi", "Kepala Depo", "Kasubag Umum", "Ani Susanti", "Budi Hartono",
                             "NIP. 198001012005012001", "Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    // The requester has no NIP; the first further signer was not named, the second is no employee.
    EXPECT_EQ(text.count(QStringLiteral("NIP. -")), 2) << text.toStdString();
    // One caption for each of the four signers: one with Ani Susanti's number and two with a dash,
    // which leaves one caption without a dash.
    EXPECT_EQ(text.count(QStringLiteral("NIP.")), 4);
}

// Tells apart an order that exists without lines and a key that matches no order. Both still print
// a page, but only the first has a header to fill.
TEST_F(GoodsDocuments, AnOrderWithoutLinesPrintsItsHeaderAndOneOfNoOrderNothingButTheFrame)
{
    const QStringList empty = printedLines(orderQuery("so2", OrderSigners));
    EXPECT_NE(lineWith(empty, {"OR-0002"}), QString()) << empty.join(u'\n').toStdString();
    EXPECT_NE(lineWith(empty, {"Tanpa barang"}), QString());
    // Compares whole lines of the print, so a zero inside a date or an order number does not
    // count.
    EXPECT_FALSE(empty.contains(QStringLiteral("0"))) << "no line, no line number";
    const QString none = printedLines(orderQuery("so-none", OrderSigners)).join(u'\n');
    EXPECT_TRUE(none.contains(QStringLiteral("BUKTI ORDER BARANG"))) << none.toStdString();
    // The common beginning of both order numbers, so neither order of the fixture can have slipped
    // in.
    EXPECT_FALSE(none.contains(QStringLiteral("OR-000")));
}

TEST_F(GoodsDocuments, TheReceiptDetailListsEveryLineWithChargesCountingZeroWhenNeverEntered)
{
    // Receipt sp1 has three lines, two of which are equal in product, quantity and price and have
    // NULL for discount, VAT and charge.
    const QStringList lines = printedLines("cetak-rincian-penerimaan=1&norec=sp1&view=false&user=Dewi+Lestari");
    const QString text = lines.join(u'\n');
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    // 3 times 5.000 is 15.000. A NULL taken into the sum in SQL would have made the whole amount
    // NULL, so this line shows that missing charges count as 0.
    EXPECT_NE(lineWith(lines, {"1", "Amoxicillin 500 mg", "3", "15.000,00", "0,00", "15.000,00"}), QString())
        << text.toStdString();
    // The second of the two equal lines, with a number of its own: they must not be merged into
    // one.
    EXPECT_NE(lineWith(lines, {"2", "Amoxicillin 500 mg", "3", "15.000,00", "0,00", "15.000,00"}), QString());
    // The amount is 2 times 10.000 less the discount of 2 times 1.000, plus the charge of 500 once
    // for the line, which makes 18.500. The VAT of 900 is not part of it.
    EXPECT_NE(lineWith(lines, {"3", "Betadine 60 ml", "2", "18.500,00", "2.000,00", "18.500,00"}), QString());
    // The quantities 3, 3 and 2 make 8, and 15.000 twice with 18.500 makes 48.500.
    EXPECT_NE(lineWith(lines, {"TOTAL", "8", "48.500,00", "2.000,00", "48.500,00"}), QString());
    for (const char *part : {"RS-001", "Gudang Farmasi", "PT Sumber Sehat", "Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;

    // Receipt sp2 has NULL for its room and supplier. It must still print, with dashes, and not
    // drop out for want of a matching row.
    const QString roomless = printedLines("cetak-rincian-penerimaan=1&norec=sp2&view=false&user=Dewi").join(u'\n');
    EXPECT_NE(lineWith(linesOf(roomless), {"Supplier", ":", "-"}), QString()) << roomless.toStdString();
    EXPECT_NE(lineWith(linesOf(roomless), {"Gudang", ":", "-", "Ruangan", ":", "-"}), QString());

    // A receipt without lines, and a key of no receipt, print no detail.
    EXPECT_TRUE(printedLines("cetak-rincian-penerimaan=1&norec=sp3&view=false&user=Dewi").isEmpty());
    // Unlike the order proof, which prints its frame even for an unknown key, this document prints
    // nothing at all.
    EXPECT_TRUE(printedLines("cetak-rincian-penerimaan=1&norec=none&view=false&user=Dewi").isEmpty());
}

TEST_F(GoodsDocuments, TheReceiptProofKeepsEqualLinesAndListsALineOfTwoRealisationsOnce)
{
    // This document has no view parameter: the value of cetak-bukti-penerimaan itself says
    // "false". Employee 3, who hands over, has a NIP but no name, and the NIP is expected all the
    // same.
    const QStringList lines = printedLines("cetak-bukti-penerimaan=false&norec=sp1&penerima=2&penyerah=3&tahu=1"
                                      "&j1=Penerima+Barang&j2=Penyedia&jm=Kepala+Instalasi&test=x&user=Dewi+Lestari");
    const QString text = lines.join(u'\n');
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    EXPECT_NE(lineWith(lines, {"1", "602", "Amoxicillin 500 mg", "Tablet", "3", "5.000,00", "15.000,00"}), QString())
        << text.toStdString();
    // The equal line again, kept under its own number.
    EXPECT_NE(lineWith(lines, {"2", "602", "Amoxicillin 500 mg", "Tablet", "3", "5.000,00", "15.000,00"}), QString());
    // The price here is 10.000 less 1.000 discount plus 900 VAT, which is 9.900, and twice that is
    // 19.800. The charge of 500 is left out, so the amount differs from the 18.500 of the receipt
    // detail.
    EXPECT_NE(lineWith(lines, {"3", "601", "Betadine 60 ml", "Botol", "2", "9.900,00", "19.800,00"}), QString());
    // Receipt sp1 is tied to two realisations, r1 and r2. Joined without care they would print
    // each line twice.
    EXPECT_EQ(text.count(QStringLiteral("Betadine")), 1);
    // The header's discount of 2.000 on a goods value of 40.000.
    EXPECT_NE(lineWith(lines, {"Diskon (%)", "5,00"}), QString());
    // The header's VAT of 4.000 on the same 40.000.
    EXPECT_NE(lineWith(lines, {"PPN (%)", "10,00"}), QString());
    // The header's amount to pay, which equals the sum of the lines: 15.000 twice and 19.800.
    EXPECT_NE(lineWith(lines, {"TOTAL", "49.800,00"}), QString());
    for (const char *part : {"RS-001", "F-001", "28-02-2024", "K-01", "20-02-2024", "SPPB-01", "02-03-2024",
                             "GF - Gudang Farmasi", "APBD", "PT Sumber Sehat", "Lengkap", "Penerima Barang",
                             "Penyedia", "Kepala Instalasi", "Ani Susanti", "Budi Hartono",
                             "NIP. 198001012005012001", "NIP. 197002022000031002", "Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;

    // No room, no supplier, no goods value: dashes and percentages of 0.
    const QStringList bare = printedLines("cetak-bukti-penerimaan=false&norec=sp2&penerima=&penyerah=&tahu="
                                     "&j1=&j2=&jm=&test=&user=Dewi");
    ASSERT_FALSE(bare.isEmpty()) << program.output().toStdString();
    // Receipt sp2 has a discount of 100 on a goods value of 0. The percentage must come out as 0
    // and not fail on the division.
    EXPECT_NE(lineWith(bare, {"Diskon (%)", "0,00"}), QString()) << bare.join(u'\n').toStdString();
    EXPECT_NE(lineWith(bare, {"Gudang", ":", "-"}), QString());
    EXPECT_NE(lineWith(bare, {"Supplier", ":", "-"}), QString());
    // None of the three signers is given, so each shows a dash for the NIP.
    EXPECT_EQ(bare.join(u'\n').count(QStringLiteral("NIP. -")), 3);

    // A receipt without lines shows its header.
    const QString lineless = printedLines("cetak-bukti-penerimaan=false&norec=sp3&penerima=1&penyerah=&tahu="
                                     "&j1=&j2=&jm=&test=&user=Dewi")
                                 .join(u'\n');
    // The receipt detail prints nothing for this same receipt sp3; the proof has to show it.
    EXPECT_TRUE(lineless.contains(QStringLiteral("RS-003"))) << lineless.toStdString();
}

// The rows sit one step to either side of each bound: sp1 at midnight on 1 March and sp2 at the
// last second of 31 March are in, sp6 one second before and sp5 one second after are out.
TEST_F(GoodsDocuments, TheRecapTakesTheReceiptsNumberedRsInEitherCaseOnBothBounds)
{
    // The upper bound carries its time, with the plus sign standing for a blank. A bare date would
    // mean the start of that day and lose sp2.
    const QStringList lines = printedLines("cetak-rekap-penerimaan=1&awal=2024-03-01&akhir=2024-03-31+23:59:59"
                                      "&view=false&user=Dewi+Lestari");
    const QString text = lines.join(u'\n');
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    // RS-003 is listed although it has no lines, and rs-002 although it is written in lower case.
    for (const char *number : {"RS-001", "rs-002", "RS-003"})
        EXPECT_TRUE(text.contains(QLatin1String(number))) << number << text.toStdString();
    // PB-004 lies within the period and is left out for its number alone, the other two for their
    // dates alone.
    for (const char *number : {"PB-004", "RS-005", "RS-006"})
        EXPECT_FALSE(text.contains(QLatin1String(number))) << number;
    // Each line with its amount, the price less discount plus VAT times the quantity.
    EXPECT_NE(lineWith(lines, {"01/03/2024", "RS-001", "F-001", "PT Sumber Sehat", "GF - Gudang Farmasi", "APBD",
                               "B-601 - Betadine 60 ml", "Botol", "9.900,00", "2", "19.800,00"}),
              QString())
        << text.toStdString();
    // The three dashes are for the supplier, the room and the origin of the goods, all NULL for
    // this receipt and its line.
    EXPECT_NE(lineWith(lines, {"31/03/2024", "rs-002", "F-002", "-", "-", "-", "A-602 - Amoxicillin 500 mg", "Tablet",
                               "700,00", "1"}),
              QString());
    // Each receipt's amount prints once, under its last line, and counts once in the total.
    EXPECT_EQ(linesWith(lines, {"49.800,00"}), QStringList{QStringLiteral("Total penerimaan RS-001 49.800,00")});
    EXPECT_NE(lineWith(lines, {"Total penerimaan", "rs-002", "700,00"}), QString());
    // The quantities 2, 3, 3 and 1 make 9, and 49.800 with 700 makes 50.500. Adding RS-001 once
    // for each of its three lines would give far more.
    EXPECT_NE(lineWith(lines, {"TOTAL", "9", "50.500,00"}), QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Dewi Lestari")));
}

TEST_F(GoodsDocuments, EveryPageOfTheRecapNamesItsPeriod)
{
    // Hangs sixty lines on sp3, which has none in the fixture and lies within the period, so that
    // the recap runs over more than one page.
    givenRows(QStringLiteral("INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan)"
                             " SELECT 'many' || n, 'sp3', 602, 1, 100 FROM generate_series(1, 60) n"));
    // The lines it returns are not needed: the print is read again below as whole text, to be
    // split into pages.
    printedLines("cetak-rekap-penerimaan=1&awal=2024-03-01&akhir=2024-03-31+23:59:59&view=false&user=Dewi");
    const QStringList pages = pagesOf(printedTexts(PrintKey));
    // On a single page the loop below would say nothing about the pages that follow the first.
    ASSERT_GT(pages.size(), 1);
    for (const QString &page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("01-03-2024 s.d 31-03-2024"))) << page.toStdString();
}

// Only the exact lower-case "false" sends a document to the printer. "False", "0" and an empty
// value all have to give a preview.
TEST_F(GoodsDocuments, AnyViewButFalseWritesThePreview)
{
    // The %1 marks where the view goes, which for the receipt proof is the value of its first
    // parameter. The signers' parameters have other names here than in the tests above but the
    // same number and places, eight for the order proof and seven for the receipt proof.
    const struct {
        const char *query;
        const char *shows;
    } documents[] = {
        {"cetak-bukti-order=x&norec=so1&a=&b=&c=&d=&e=&f=&g=&h=&view=%1&user=Dewi", "OR-0001"},
        {"cetak-rincian-penerimaan=1&norec=sp1&view=%1&user=Dewi", "RINCIAN PENERIMAAN BARANG"},
        {"cetak-bukti-penerimaan=%1&norec=sp1&a=&b=&c=&d=&e=&f=&g=&user=Dewi", "BUKTI PENERIMAAN BARANG"},
        {"cetak-rekap-penerimaan=1&awal=2024-03-01&akhir=2024-03-31&view=%1&user=Dewi", "REKAP PENERIMAAN BARANG"},
    };
    for (const auto &document : documents) {
        for (const char *view : {"False", "0", ""}) {
            const QString query = QString::fromLatin1(document.query).arg(QLatin1String(view));
            SCOPED_TRACE(query.toStdString());
            // Previews pile up over the twelve requests of this test, so each is judged by the
            // growth of the count.
            const qsizetype before = previewTexts().size();
            EXPECT_EQ(request("/printvb/logistik?" + query.toUtf8()).toStdString(), Tbo);
            const QStringList previews = previewTexts();
            // Exactly one more: neither a missing preview nor a second one passes. As an ASSERT it
            // ends the test at the first request that goes wrong.
            ASSERT_EQ(previews.size(), before + 1) << program.output().toStdString();
            // Searches all previews so far, since nothing is assumed about the order in which they
            // are listed.
            EXPECT_TRUE(std::any_of(previews.cbegin(), previews.cend(), [&](const QString &preview) {
                return preview.contains(QLatin1String(document.shows));
            }));
        }
    }
    // Checked once at the end, for all requests together: none of them may have printed as well.
    EXPECT_TRUE(printedTexts(PrintKey).isEmpty());
}
