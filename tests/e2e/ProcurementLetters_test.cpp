// The procurement letters (delivery request, work order, price estimate) and the two
// procurement proposals, asked for over HTTP and read back from the printed PDF.
#include "tests/support/LogistikDocumentTest.h"

#include <algorithm>

namespace {

// Order so1 has two lines, one without VAT, the other without discount; so2 has no lines,
// its login number is 0, its contract number was never entered, and its signers have no
// number or position; so3 has a line with both a discount and VAT. Employee 41 is the
// proposals' signer.
const char *const ProcurementLettersFixture = R"(
INSERT INTO jabatan_m (id, namajabatan) VALUES (5, 'Kepala Bagian Umum');
INSERT INTO jabatanppk_m (id, namajabatan) VALUES (1, 'Pejabat Pengadaan');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objectjabatanfungsionalfk) VALUES
  (1, 'Ani Susanti', '198001012005012001', 5, NULL), (2, 'Budi Hartono', NULL, NULL, NULL),
  (41, 'dr. Rahmat Hidayat', '197505052003121004', NULL, 733);
INSERT INTO mapjabatanppktopegawai_m (objectpegawaifk, objectjabatanppkfk) VALUES (1, 1);
INSERT INTO rekanan_m (id, namarekanan, alamatlengkap) VALUES (7, 'PT Maju Jaya', 'Jl. Kenanga 7');
INSERT INTO ruangan_m (id, namaruangan) VALUES (1, 'Bagian Umum'), (2, 'Gudang Umum');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Rim'), (2, 'Buah'), (3, 'Box'), (4, 'Vial');
INSERT INTO produk_m (id, namaproduk) VALUES (601, 'Kertas HVS'), (602, 'Pulpen'), (603, 'Handscoon Latex M'),
  (604, 'Ceftriaxone 1 g');
INSERT INTO strukverifikasi_t (norec, noverifikasi, tglverifikasi) VALUES ('sv1', 'VER-001', '2024-03-04');
INSERT INTO strukorder_t (norec, noorder, noorderintern, noorderrfq, noorderhps, nokontrakspk, nourutlogin,
                          tglorder, tglvalidasi, tglhps, tglkontrak, keteranganorder, keterangankeperluan,
                          keteranganlainnya, namarekanansales, alamat, alamattempattujuan, totalbiayakirim, status,
                          objectpegawaiorderfk, objectpegawaispkfk, objectpegawaihpsfk, objectpetugasfk,
                          objectrekananfk, objectruanganfk, objectruangantujuanfk, objectsrukverifikasifk) VALUES
  ('so1', 'SPPB-001', 'INT-001', 'RFQ-9', 'HPS-001', 'KTR-77', 5, '2024-03-01', '2024-03-05', '2024-03-02',
   '2024-03-03', 'Pengadaan ATK', 'Kebutuhan kantor', 'Segera', 'Sales Maju', 'Jl. Melati 1', 'Gudang Umum',
   15000, 'ok', 1, 1, 1, 1, 7, 1, 2, 'sv1'),
  ('so2', 'SPPB-002', 'INT-002', 'RFQ-10', 'HPS-002', NULL, 0, '2024-03-01', NULL, NULL, NULL, 'Tanpa barang',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 2, 2, 2, NULL, 1, 2, NULL),
  ('so3', 'SPPB-003', 'INT-003', 'RFQ-11', 'HPS-003', 'KTR-78', 6, '2024-12-02', '2024-12-05', '2024-12-03',
   '2024-12-04', 'Pengadaan BMHP', 'Kebutuhan ruang rawat', NULL, 'Sales Maju', 'Jl. Melati 1', 'Gudang Farmasi',
   0, 'ok', 1, 1, 1, 1, 7, 1, 2, 'sv1');
INSERT INTO orderpelayanan_t (norec, strukorderfk, objectprodukfk, objectsatuanstandarfk, qtyproduk,
                              qtyprodukkonfirmasi, hargasatuan, hargadiscount, hargappn, deskripsiprodukquo,
                              tglpelayananakhir) VALUES
  ('op1', 'so1', 601, 1, 3, 2, 10000, 10, NULL, 'A4 80 gram', '2024-03-20'),
  ('op2', 'so1', 602, 2, 4, 4, 2500, NULL, 11, 'Tinta hitam', '2024-03-21'),
  ('op3', 'so3', 603, 3, 60, 60, 65000, 5, 11, 'Bebas bedak', '2024-12-20'),
  ('op4', 'so3', 604, 4, 200, 200, 12500, NULL, NULL, 'Serbuk injeksi', '2024-12-20');
)";

// Each test builds a query with letter, gets the PDF back as text through printed, and checks it
// in two ways: lineWith for values that must share one printed row, expectParts for values that
// may stand anywhere.
class ProcurementLetters : public LogistikDocumentTest {
protected:
    // Googletest constructs this class anew for each test and before SetUp, so the base class
    // already holds the rows when SetUp runs.
    ProcurementLetters() : LogistikDocumentTest(ProcurementLettersFixture) {}

    // The text of the one document a request printed; "" when it printed nothing.
    QString printed(const QByteArray &query) { return printedLines(query).join(u'\n'); }
    // The order's key goes into the query without percent-encoding, so it must be plain text like
    // so1. A key the rows do not have, such as none, asks for a letter of no order.
    static QByteArray letter(const char *key, const char *order)
    {
        // Only the exact value false prints: AViewOtherThanFalseWritesThePreview shows that even
        // False writes a preview and leaves the printer folder empty.
        return QByteArray(key) + "=1&norec=" + order + "&view=false";
    }
    // Each part is looked for on its own, so their order in the list does not matter. A part must
    // lie within one printed line, because the text keeps its line breaks.
    static void expectParts(const QString &text, std::initializer_list<const char *> parts)
    {
        // EXPECT instead of ASSERT lets one run report every missing part, each with the whole
        // text beside it.
        for (const char *part : parts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    }
};

} // namespace

// An amount is the price less discount plus VAT, times the ordered quantity. For the first line
// that is (10.000 - 1.000 + 0) x 3 = 27.000; the confirmed quantity 2 would give 18.000.
TEST_F(ProcurementLetters, TheDeliveryRequestCountsEveryLineInItsAmountAndWords)
{
    const QString text = printed(letter("cetak-SPPB", "so1"));
    const QStringList lines = text.split(u'\n');
    // Discount and VAT are percentages of the price as the ordering pages store them; one
    // never entered counts 0.
    EXPECT_NE(lineWith(lines, {"1", "Kertas HVS", "3", "Rim", "10.000,00", "1.000,00", "0,00", "27.000,00"}), QString())
        << text.toStdString();
    // The opposite case of the first line, VAT without discount: 11 % of 2.500 is 275, and (2.500
    // - 0 + 275) x 4 = 11.100.
    EXPECT_NE(lineWith(lines, {"2", "Pulpen", "4", "Buah", "2.500,00", "0,00", "275,00", "11.100,00"}), QString());
    // 27.000 + 11.100. The amount in words below spells the same sum, so a changed price or
    // quantity in the rows changes both expectations.
    EXPECT_NE(lineWith(lines, {"TOTAL", "38.100,00"}), QString());
    // The date is tglvalidasi, not the order's own 1 March. The officer's position comes through
    // mapjabatanppktopegawai_m here, while the work order prints the same officer's structural
    // position from jabatan_m.
    expectParts(text, {"# TIGA PULUH DELAPAN RIBU SERATUS RUPIAH #", "SPPB-001", "INT-001", "KTR-77", "RFQ-9",
                       "05 Maret 2024", "Kebutuhan kantor", "Sales Maju", "Jl. Melati 1", "Gudang Umum",
                       "Pengadaan ATK", "Segera", "Ani Susanti", "198001012005012001", "Pejabat Pengadaan"});
    // The login number of so1 is 5 and is shown; the test of the fall-backs below checks that the
    // 0 of so2 is not.
    EXPECT_NE(lineWith(lines, {"No. Urut", ":", "5"}), QString());
}

// The same letter is asked for three times: for the complete order so1, for so2 with its empty
// columns, and for a key without an order, so that a missing value and a missing row are both
// covered.
TEST_F(ProcurementLetters, TheWorkOrderTakesItsSignerAndContractWithTheirFallBacks)
{
    const QString text = printed(letter("cetak-spk", "so1"));
    const QStringList lines = text.split(u'\n');
    // The work order adds the line's own description (deskripsiprodukquo) after the product name;
    // the amounts are reckoned as in the delivery request.
    EXPECT_NE(lineWith(lines, {"1", "Kertas HVS", "A4 80 gram", "3", "Rim", "10.000,00", "1.000,00", "0,00",
                               "27.000,00"}),
              QString())
        << text.toStdString();
    EXPECT_NE(lineWith(lines, {"2", "Pulpen", "Tinta hitam", "4", "Buah", "2.500,00", "0,00", "275,00", "11.100,00"}),
              QString());
    EXPECT_NE(lineWith(lines, {"TOTAL", "38.100,00"}), QString());
    // The letter's number is the contract number nokontrakspk, not noorder; it is the value that
    // falls back to a dash below.
    EXPECT_NE(lineWith(lines, {"Nomor", "KTR-77"}), QString());
    // The delivery cost of 15.000 is printed but not added: the total stays 38.100 and so do the
    // words. The date is tglkontrak, and the partner's name and address come from rekanan_m.
    expectParts(text, {"# TIGA PULUH DELAPAN RIBU SERATUS RUPIAH #",
                       "PT Maju Jaya", "Jl. Kenanga 7", "HPS-001", "15.000,00", "Ani Susanti",
                       "NIP : 198001012005012001", "Kepala Bagian Umum", "03 Maret 2024"});

    // No number, no position, no contract number; no lines, so no line number either.
    const QStringList bare = printed(letter("cetak-spk", "so2")).split(u'\n');
    EXPECT_NE(lineWith(bare, {"Nomor", "-"}), QString());
    // An order without lines still gets its amount in words, with the missing sum taken as zero.
    expectParts(bare.join(u'\n'), {"Budi Hartono", "NIP : -", "# NOL RUPIAH #"});
    // A QStringList's contains compares whole elements, so this forbids a line that is nothing but
    // 0; a zero inside a date or an amount does not fail it.
    EXPECT_FALSE(bare.contains(QStringLiteral("0")));
    // A key of no order: the fixed texts and the fall-backs.
    const QStringList none = printed(letter("cetak-spk", "none")).split(u'\n');
    EXPECT_NE(lineWith(none, {"Nomor", "-"}), QString());
    expectParts(none.join(u'\n'), {"SURAT PERINTAH KERJA", "NIP : -"});
}

TEST_F(ProcurementLetters, TheDeliveryRequestFallsBackWithoutARowAndShowsNoLoginNumberZero)
{
    // so2 has a row in strukorder_t but none in orderpelayanan_t, so its order number and officer
    // must still appear although it has no goods to list.
    const QStringList bare = printed(letter("cetak-SPPB", "so2")).split(u'\n');
    EXPECT_NE(lineWith(bare, {"SPPB-002"}), QString());
    // An empty result of lineWith means that no line holds all the parts, so this demands that the
    // login number 0 is left out.
    EXPECT_EQ(lineWith(bare, {"No. Urut", ":", "0"}), QString());
    EXPECT_NE(lineWith(bare, {"Budi Hartono"}), QString());
    // Budi Hartono has no nippns: his name is printed, and a dash takes the place of the number.
    EXPECT_NE(lineWith(bare, {"NIP :", "-"}), QString()) << bare.join(u'\n').toStdString();

    const QString none = printed(letter("cetak-SPPB", "none"));
    expectParts(none, {"SURAT PERMINTAAN PENGIRIMAN BARANG", "NIP : -"});
    // All three orders' numbers begin with SPPB-00, so this one check shows that no order's row
    // was printed for the unknown key.
    EXPECT_FALSE(none.contains(QStringLiteral("SPPB-00")));
}

// The estimate also prints the product's id, 601 or 602, and takes its own number, date and
// officer from noorderhps, tglhps and objectpegawaihpsfk.
TEST_F(ProcurementLetters, ThePriceEstimateListsItsLinesWithTheEstimatingOfficer)
{
    const QString text = printed(letter("cetak-hps", "so1"));
    const QStringList lines = text.split(u'\n');
    EXPECT_NE(lineWith(lines, {"1", "601", "Kertas HVS", "A4 80 gram", "3", "Rim", "10.000,00", "1.000,00", "0,00",
                               "27.000,00"}),
              QString())
        << text.toStdString();
    EXPECT_NE(lineWith(lines, {"2", "602", "Pulpen", "Tinta hitam", "4", "Buah", "2.500,00", "0,00", "275,00",
                               "11.100,00"}),
              QString());
    // The estimate counts the ordered quantity too, so its total equals that of the delivery
    // request and the work order.
    EXPECT_NE(lineWith(lines, {"TOTAL", "38.100,00"}), QString());
    expectParts(text, {"HPS-001", "02 Maret 2024", "INT-001", "Pengadaan ATK", "Ani Susanti", "198001012005012001"});

    // An officer without a number and a missing order both end in a dash here, unlike in the goods
    // request proposal, which tells the two apart.
    EXPECT_NE(lineWith(printed(letter("cetak-hps", "so2")).split(u'\n'), {"NIP :", "-"}), QString());
    const QString none = printed(letter("cetak-hps", "none"));
    expectParts(none, {"HARGA PERKIRAAN SENDIRI", "NIP : -"});
}

TEST_F(ProcurementLetters, TheGoodsRequestProposalIsSignedByTheOrdersOfficer)
{
    const QString text = printed(letter("cetak-usulanpermintaanbarang", "so1"));
    const QStringList lines = text.split(u'\n');
    EXPECT_NE(lineWith(lines, {"1", "601", "Kertas HVS", "A4 80 gram", "3", "Rim", "10.000,00", "1.000,00", "0,00"}),
              QString())
        << text.toStdString();
    EXPECT_NE(lineWith(lines, {"TOTAL", "38.100,00"}), QString());
    // Two dates are printed: tglorder, 1 March, and tglvalidasi, 5 March. The position is the
    // structural one from jabatan_m, as in the work order.
    expectParts(text, {"INT-001", "01 Maret 2024", "05 Maret 2024", "Bagian Umum", "Gudang Umum", "Pengadaan ATK",
                       "Segera", "Ani Susanti", "NIP : 198001012005012001", "Kepala Bagian Umum"});

    // An officer without number or position, then no order at all.
    const QString bare = printed(letter("cetak-usulanpermintaanbarang", "so2"));
    expectParts(bare, {"Budi Hartono", "NIP :"});
    // This proposal leaves the number blank when the officer exists without one, and prints the
    // dash only when there is no order.
    EXPECT_FALSE(bare.contains(QStringLiteral("NIP : -")));
    expectParts(printed(letter("cetak-usulanpermintaanbarang", "none")), {"USULAN PERMINTAAN BARANG", "NIP : -"});
}

// The signer is employee 41 whatever the order says, and must hold functional position 733, as in
// the rows, or 140. With neither, or without the employee, nothing is printed.
TEST_F(ProcurementLetters, TheActivityProposalNeedsItsFixedSignerInOneOfTheTwoPositions)
{
    const QString text = printed(letter("cetak-usulanpelaksanaankegiatan", "so1"));
    const QStringList lines = text.split(u'\n');
    // Both quantities are shown, 3 ordered and 2 confirmed, and the confirmed one is charged. The
    // price is already net of the 10 % discount: 9.000 x 2 = 18.000.
    EXPECT_NE(
        lineWith(lines,
                 {"1", "601", "Kertas HVS", "A4 80 gram", "3", "2", "Rim", "9.000,00", "0,00", "18.000,00"}),
        QString())
        << text.toStdString();
    // 18.000 + 11.100, which is 9.000 below the other letters' total because one ream was not
    // confirmed.
    EXPECT_NE(lineWith(lines, {"TOTAL", "29.100,00"}), QString());
    // The number and date come from the verification sv1 that the order points to, not from the
    // order's own columns.
    expectParts(text, {"VER-001", "04 Maret 2024", "Yang bertanda tangan di bawah ini, dr. Rahmat Hidayat",
                       "197505052003121004"});
    // The opening sentence holds the name once, so exactly one more is expected elsewhere in the
    // letter.
    EXPECT_EQ(text.count(QStringLiteral("dr. Rahmat Hidayat")), 2);
    // The same signer for an order of another officer, and for no order.
    expectParts(printed(letter("cetak-usulanpelaksanaankegiatan", "so2")), {"dr. Rahmat Hidayat"});
    expectParts(printed(letter("cetak-usulanpelaksanaankegiatan", "none")), {"dr. Rahmat Hidayat"});

    // The rows are changed while the program runs, so the next request must read the position
    // afresh. The second accepted position is tried before the two states that refuse the letter.
    database.execute("UPDATE pegawai_m SET objectjabatanfungsionalfk = 140 WHERE id = 41");
    EXPECT_NE(printed(letter("cetak-usulanpelaksanaankegiatan", "so1")), QString());
    for (const char *withoutSigner : {"UPDATE pegawai_m SET objectjabatanfungsionalfk = 734 WHERE id = 41",
                                      "DELETE FROM pegawai_m WHERE id = 41"}) {
        SCOPED_TRACE(withoutSigner);
        database.execute(QString::fromLatin1(withoutSigner));
        EXPECT_EQ(printed(letter("cetak-usulanpelaksanaankegiatan", "so1")), QString());
        EXPECT_TRUE(program.output().contains(QStringLiteral("neither functional position")));
        // A missing signer must be reported as such, not with the message about characters that
        // must be digits.
        EXPECT_FALSE(program.output().contains(QStringLiteral("Harus karakter angka!")));
    }
}

TEST_F(ProcurementLetters, EveryLetterOfAnOrderPrintsTheSameLinesAndTotalFromItsColumns)
{
    // 5 % off 65.000 and 11 % VAT of it, for 60 boxes: (65.000 - 3.250 + 7.150) x 60; the
    // activity proposal prints the price net of the discount.
    const struct {
        // The request key, then the money columns of the Handscoon line. The activity proposal has
        // one fewer, since 65.000 - 3.250 = 61.750 already contains the discount. VAT is taken on
        // the full price: 11 % of 61.750 would be 6.792,50, not 7.150.
        const char *key;
        QStringList line;
    } letters[] = {
        {"cetak-SPPB", {"65.000,00", "3.250,00", "7.150,00", "4.134.000,00"}},
        {"cetak-spk", {"65.000,00", "3.250,00", "7.150,00", "4.134.000,00"}},
        {"cetak-hps", {"65.000,00", "3.250,00", "7.150,00", "4.134.000,00"}},
        {"cetak-usulanpermintaanbarang", {"65.000,00", "3.250,00", "7.150,00", "4.134.000,00"}},
        {"cetak-usulanpelaksanaankegiatan", {"61.750,00", "7.150,00", "4.134.000,00"}},
    };
    for (const auto &c : letters) {
        SCOPED_TRACE(c.key);
        // Each letter's file is named after its definition: only this letter's stays in the folder.
        removePdfs(printerFolder(PrintKey));
        const QString text = printed(letter(c.key, "so3"));
        const QStringList lines = text.split(u'\n');
        EXPECT_NE(lineWith(lines, QStringList{"Handscoon Latex M", "60", "Box"} + c.line), QString()) << text.toStdString();
        // A line with neither discount nor VAT: 12.500 x 200 = 2.500.000.
        EXPECT_NE(lineWith(lines, {"Ceftriaxone 1 g", "200", "Vial", "12.500,00", "0,00", "2.500.000,00"}), QString());
        // 4.134.000 + 2.500.000. All five letters agree because so3's confirmed quantities equal
        // its ordered ones, unlike those of so1.
        EXPECT_NE(lineWith(lines, {"TOTAL", "6.634.000,00"}), QString());
    }
}

TEST_F(ProcurementLetters, AViewOtherThanFalseWritesThePreview)
{
    const struct {
        const char *key;
        const char *shows;
    } documents[] = {
        {"cetak-SPPB", "SURAT PERMINTAAN PENGIRIMAN BARANG"},
        {"cetak-spk", "SURAT PERINTAH KERJA"},
        {"cetak-hps", "HARGA PERKIRAAN SENDIRI"},
        {"cetak-usulanpermintaanbarang", "USULAN PERMINTAAN BARANG"},
        {"cetak-usulanpelaksanaankegiatan", "USULAN PELAKSANAAN KEGIATAN"},
    };
    for (const auto &document : documents) {
        for (const char *view : {"False", "0"}) {
            SCOPED_TRACE(std::string(document.key) + " " + view);
            // Counting from what is already there makes the check independent of the previews left
            // by earlier rounds: each request must add exactly one.
            const qsizetype before = previewTexts().size();
            EXPECT_EQ(request("/printvb/logistik?" + QByteArray(document.key) + "=1&norec=so1&view=" + view)
                          .toStdString(),
                      Tbo);
            const QStringList previews = previewTexts();
            ASSERT_EQ(previews.size(), before + 1) << program.output().toStdString();
            EXPECT_TRUE(std::any_of(previews.cbegin(), previews.cend(), [&](const QString &preview) {
                return preview.contains(QLatin1String(document.shows));
            }));
        }
    }
    // Checked after all ten requests: a preview must not reach the printer folder as well.
    EXPECT_TRUE(printedTexts(PrintKey).isEmpty());
}
