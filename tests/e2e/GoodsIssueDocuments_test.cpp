// The goods issue proof and recap, the issue list and the requisition recap, asked for over
// HTTP and read back from the printed PDF.
#include "tests/support/LogistikDocumentTest.h"

namespace {

// Issues of the main store (room 50) and of a depot (51) to a ward (61, department 16), a
// clinic without room code (62, department 18) and a kitchen of a department outside the
// requisition recap's set (63, department 40). Issue k1 has a line of quantity 0 and two
// alike lines; k2 lies in the last seconds of March and has a line of price 0; k3 is the
// first instant of April; k4 answers an order without a date; k5 is of another request
// kind, k6 of another transaction group, k7 of February. Signers: with a NIP, without
// one, without a name.
const char *const GoodsIssueDocumentsFixture = R"(
INSERT INTO jabatan_m (id, namajabatan) VALUES (5, 'Kepala Gudang');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk) VALUES
  (1, 'Ani Susanti', '198001012005012001', 5), (2, 'Budi Hartono', NULL, NULL), (3, NULL, '197002022000031002', 5);
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (5, 'Farmasi'), (16, 'Instalasi Rawat Inap'), (18, 'Instalasi Rawat Jalan'), (40, 'Instalasi Gizi');
INSERT INTO ruangan_m (id, namaruangan, kdruangan, objectdepartemenfk) VALUES
  (50, 'Gudang Utama', 'GU', 5), (51, 'Depo Farmasi', 'DF', 5), (61, 'Ruang Melati', 'RM', 16),
  (62, 'Poli Anak', NULL, 18), (63, 'Dapur Gizi', 'DG', 40);
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet'), (2, 'Botol');
INSERT INTO kelompokproduk_m (id, kelompokproduk) VALUES (31, 'Farmasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (21, 'Obat', 31);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (11, 'Antiseptik', 21), (12, 'Antibiotik', 21);
INSERT INTO produk_m (id, namaproduk, kdproduk, objectsatuanstandarfk, objectdetailjenisprodukfk) VALUES
  (601, 'Betadine 60 ml', 'B-601', 2, 11), (602, 'Amoxicillin 500 mg', 'A-602', 1, 12),
  (603, 'Zinc 20 mg', 'Z-603', 1, 12);
INSERT INTO asalproduk_m (id, asalproduk) VALUES (3, 'APBD');
INSERT INTO jenis_permintaan_m (id, name) VALUES (1, 'Amprahan'), (2, 'Cito'), (3, 'Mutasi');
INSERT INTO strukorder_t (norec, noorder, tglorder) VALUES ('so1', 'OR-0001', '2024-03-04 10:00'), ('so2', 'OR-0002', NULL);
INSERT INTO strukpelayanan_t (norec, nostruk, tglfaktur) VALUES ('sp1', 'RS-001', '2024-02-28');
INSERT INTO strukkirim_t (norec, nokirim, tglkirim, noorderfk, jenispermintaanfk, objectkelompoktransaksifk,
                          objectruanganasalfk, objectruangantujuanfk, objectpegawaipengirimfk,
                          objectpegawaipenerimafk, keteranganlainnyakirim) VALUES
  ('k5', 'KRM-005', '2024-03-12 09:00', NULL, 3, 34, 50, 61, 1, 2, NULL),
  ('k2', 'KRM-002', '2024-03-31 23:59:30', NULL, 2, 34, 50, 62, 1, 2, 'Cito poli'),
  ('k1', 'KRM-001', '2024-03-05 08:30', 'so1', 1, 34, 50, 61, 1, 2, 'Amprahan rutin'),
  ('k3', 'KRM-003', '2024-04-01 00:00', NULL, 1, 34, 50, 61, 1, 2, NULL),
  ('k4', 'KRM-004', '2024-03-10 09:00', 'so2', 1, 34, 51, 61, 1, 2, NULL),
  ('k6', 'KRM-006', '2024-03-13 09:00', NULL, 1, 35, 50, 63, 1, 2, NULL),
  ('k7', 'KRM-007', '2024-02-20 10:00', NULL, 1, 34, 50, 61, 1, 2, NULL);
INSERT INTO kirimproduk_t (norec, nokirimfk, nostrukterimafk, objectprodukfk, objectasalprodukfk, objectsatuanstandarfk,
                           qtyproduk, qtyorder, hargasatuan) VALUES
  ('l1', 'k1', 'sp1', 601, 3, 2, 2, 2, 10000), ('l2', 'k1', NULL, 602, 3, 1, 30, 35, 750),
  ('l3', 'k1', NULL, 603, 3, 1, 0, 10, 500), ('l4', 'k1', NULL, 602, 3, 1, 30, 35, 750),
  ('l5', 'k2', NULL, 601, 3, 2, 1, 1, 10000), ('l11', 'k2', NULL, 603, 3, 1, 5, 5, 0),
  ('l6', 'k3', NULL, 602, 3, 1, 5, 5, 750), ('l7', 'k4', NULL, 601, 3, 2, 3, 3, 10000),
  ('l8', 'k5', NULL, 602, 3, 1, 7, 7, 750), ('l9', 'k6', NULL, 602, 3, 1, 9, 9, 750),
  ('l10', 'k7', NULL, 601, 3, 2, 4, 4, 10000);
)";

// All tests here read this one set of rows and their expected totals are sums over it, so a line
// added to the fixture for one document can shift the totals of the others.
class GoodsIssueDocuments : public LogistikDocumentTest {
protected:
    GoodsIssueDocuments() : LogistikDocumentTest(GoodsIssueDocumentsFixture) {}

    // The issue is named by its norec, such as k1, not by its printed number KRM-001. The signers
    // text is appended as it stands, so it has to begin with its own ampersand and already be in
    // query form. The receiver's title, jpenerima, stays empty in each proof, while the other two
    // titles are filled.
    static QByteArray proofQuery(const char *issue, const char *signers)
    {
        return QByteArray("cetak-bukti-pengeluaran=false&norec=") + issue + signers
            + "&jpenyerah=Petugas+Gudang&jmengetahui=Kepala+Instalasi&jpenerima=&test=x&user=Dewi+Lestari";
    }

    // Gives one entry for each word that begins with KRM-, in printed order and with repeats kept.
    // One comparison therefore checks which issues were selected, how they are sorted and how many
    // lines each of them has.
    static QStringList issueNumbers(const QStringList &lines)
    {
        QStringList numbers;
        for (const QString &line : lines) {
            for (const QString &word : line.split(u' '))
                if (word.startsWith(QLatin1String("KRM-")))
                    numbers << word;
        }
        return numbers;
    }
};

} // namespace

TEST_F(GoodsIssueDocuments, TheProofListsTheLinesOfAQuantityByNameWithTheThreeSigners)
{
    // The hander-over has a NIP, the acknowledging official no name, the receiver no NIP.
    const QStringList lines = printedLines(proofQuery("k1", "&penyerah=1&mengetahui=3&penerima=2"));
    // Stops on an empty page, because the checks further down that a text is absent would hold on
    // it too.
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    // Rows are sorted by product name, so Amoxicillin comes before Betadine although Betadine's
    // line l1 is inserted first. The ordered quantity 35 stands before the issued 30, and the
    // amount follows the issued one: 30 x 750 = 22.500.
    EXPECT_NE(lineWith(lines, {"1", "602", "A-602", "Amoxicillin 500 mg", "Tablet", "35", "30", "750,00", "22.500,00"}),
              QString())
        << text.toStdString();
    // The alike line l4 keeps a row and number of its own; merging it with l2 would give one row
    // of 60 pieces.
    EXPECT_NE(lineWith(lines, {"2", "602", "A-602", "Amoxicillin 500 mg", "35", "30", "22.500,00"}), QString());
    // The date is the invoice date of receipt sp1, which only line l1 refers to.
    EXPECT_NE(lineWith(lines, {"3", "601", "B-601", "Betadine 60 ml", "Botol", "28-02-2024", "2", "2", "10.000,00",
                               "20.000,00"}),
              QString());
    EXPECT_FALSE(text.contains(QStringLiteral("Zinc"))) << "a line of quantity 0";
    // 22.500 + 22.500 + 20.000 = 65.000, with nothing from the Zinc line.
    EXPECT_NE(lineWith(lines, {"TOTAL", "65.000,00"}), QString());
    for (const char *part : {"KRM-001", "05-03-2024 08:30", "OR-0001", "04-03-2024 10:00", "GU - Gudang Utama",
                             "RM - Ruang Melati", "Amprahan rutin", "Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    EXPECT_NE(lineWith(lines, {"Petugas Gudang", "Kepala Instalasi"}), QString());
    // The names stand in the order handed over, acknowledged, received, which are employees 1, 3
    // and 2. Employee 3 exists without a name and gets a dash.
    EXPECT_NE(lineWith(lines, {"Ani Susanti", "-", "Budi Hartono"}), QString());
    EXPECT_NE(lineWith(lines, {"NIP. 198001012005012001", "NIP. 197002022000031002", "NIP."}), QString());
    // An employee who is found but has no NIP leaves the bare label. The dash after the label is
    // kept for a signer who matches no employee, as the next request shows.
    EXPECT_FALSE(text.contains(QStringLiteral("NIP. -")));

    // No hander-over named, an official who is no employee; the destination has no code,
    // so its composed text is empty.
    const QStringList other = printedLines(proofQuery("k2", "&penyerah=&mengetahui=99&penerima=1"));
    ASSERT_FALSE(other.isEmpty()) << program.output().toStdString();
    const QString otherText = other.join(u'\n');
    // The two dashes are the empty hander-over and the unknown employee 99; both cases print
    // alike.
    EXPECT_NE(lineWith(other, {"- -", "Ani Susanti"}), QString()) << otherText.toStdString();
    EXPECT_NE(lineWith(other, {"NIP. -", "NIP. -", "NIP. 198001012005012001"}), QString());
    EXPECT_TRUE(otherText.contains(QStringLiteral("GU - Gudang Utama")));
    // Room 62 has a name but a NULL code, and the missing code empties the whole code and name
    // text, so the name must not appear by itself.
    EXPECT_FALSE(otherText.contains(QStringLiteral("Poli Anak")));

    // An issue whose lines are all of quantity 0, or no issue at all: the frame and signers.
    const QString none = printedLines(proofQuery("none", "&penyerah=1&mengetahui=&penerima=")).join(u'\n');
    // A norec that matches no issue still yields a page with its title and the signers, since
    // those come from the request and the employee table rather than from the issue.
    EXPECT_TRUE(none.contains(QStringLiteral("BUKTI PENGELUARAN BARANG"))) << none.toStdString();
    EXPECT_TRUE(none.contains(QStringLiteral("Ani Susanti")));
    EXPECT_FALSE(none.contains(QStringLiteral("KRM-")));
}

TEST_F(GoodsIssueDocuments, TheRecapTakesTheMainStoresIssuesUpToTheLastSecondOfTheEndMinute)
{
    const QStringList lines = printedLines("cetak-rekap-pengeluaran=1&awal=2024-03-01+00:00:00"
                                           "&akhir=2024-03-31+23:59:59&view=false&user=Dewi+Lestari");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    // The order is by issue date, which puts KRM-002 of 31 March last. KRM-001 appears four times
    // because this recap keeps its line of quantity 0. KRM-006 of transaction group 35 is
    // included, while KRM-004 is left out as the depot's. KRM-003, at the first instant of April,
    // would slip in if the bound reached the next minute.
    EXPECT_EQ(issueNumbers(lines), QStringList({"KRM-001", "KRM-001", "KRM-001", "KRM-001", "KRM-005", "KRM-006",
                                                "KRM-002", "KRM-002"}))
        << text.toStdString();
    EXPECT_NE(lineWith(lines, {"05-03-2024 08:30", "KRM-001", "GU - Gudang Utama", "RM - Ruang Melati",
                               "B-601 - Betadine 60 ml", "Botol", "10.000,00", "2", "20.000,00"}),
              QString());
    // A line of price 0 is printed with its quantity, which also counts in the total, though its
    // amount adds nothing.
    EXPECT_NE(lineWith(lines, {"31-03-2024 23:59", "KRM-002", "GU - Gudang Utama", "Z-603 - Zinc 20 mg", "0,00", "5"}),
              QString());
    // Quantities are 62 for k1, 7 for k5, 9 for k6 and 6 for k2, together 84. Amounts are 65.000 +
    // 5.250 + 6.750 + 10.000 = 87.000.
    EXPECT_NE(lineWith(lines, {"TOTAL", "84", "87.000,00"}), QString());
    EXPECT_NE(lineWith(lines, {"01-03-2024 s.d 31-03-2024"}), QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Dewi Lestari")));

    // The minute before leaves the issue of its last seconds out.
    const QStringList earlier = printedLines("cetak-rekap-pengeluaran=1&awal=2024-03-01&akhir=2024-03-31+23:58:59"
                                             "&view=false&user=Dewi");
    // KRM-002 was issued at 23:59:30, past an end of 23:58:59, and both of its lines go with it.
    EXPECT_EQ(issueNumbers(earlier), QStringList({"KRM-001", "KRM-001", "KRM-001", "KRM-001", "KRM-005", "KRM-006"}))
        << earlier.join(u'\n').toStdString();
    // The printed period shows dates only, so the earlier end minute and the start without a time
    // leave it unchanged.
    EXPECT_NE(lineWith(earlier, {"01-03-2024 s.d 31-03-2024"}), QString());
}

TEST_F(GoodsIssueDocuments, TheListNarrowsToEachFilterGivenAndKeepsTheOrdersDateOrElseTheIssues)
{
    // An empty filter value leaves that filter out, and filters that are given apply together.
    // With 50, 61 and 1 only KRM-001 remains: KRM-004 comes from room 51 and KRM-005 is of kind 3.
    // Unlike the recap, this list drops lines of quantity 0 and transaction group 35, takes in the
    // depot, and sorts by issue number, so KRM-002 of 31 March precedes KRM-004 of 10 March.
    const struct {
        const char *filters;
        QStringList issues;
    } cases[] = {
        {"&asal=&tujuan=&jenis=", {"KRM-001", "KRM-001", "KRM-001", "KRM-002", "KRM-002", "KRM-004", "KRM-005"}},
        {"&asal=51&tujuan=&jenis=", {"KRM-004"}},
        {"&asal=&tujuan=62&jenis=", {"KRM-002", "KRM-002"}},
        {"&asal=&tujuan=&jenis=3", {"KRM-005"}},
        {"&asal=50&tujuan=61&jenis=1", {"KRM-001", "KRM-001", "KRM-001"}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.filters);
        // The filters are spliced into the middle of the query, so each entry carries its leading
        // ampersand and names all three parameters, even the empty ones.
        const QStringList lines = printedLines(QByteArray("cetak-daftar-pengeluaran-barang=1&awal=2024-03-01"
                                                          "&akhir=2024-03-31+23:59:59")
                                               + each.filters + "&view=false&user=Dewi+Lestari");
        ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
        EXPECT_EQ(issueNumbers(lines), each.issues) << lines.join(u'\n').toStdString();
        EXPECT_NE(lineWith(lines, {"01-03-2024 s.d 31-03-2024"}), QString());
        EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("Dewi Lestari")));
    }

    const QStringList lines = printedLines("cetak-daftar-pengeluaran-barang=1&awal=2024-03-01&akhir=2024-03-31+23:59:59"
                                           "&asal=&tujuan=&jenis=&view=false&user=Dewi");
    const QString text = lines.join(u'\n');
    // The second date is that of order so1, a day before the issue. Two matches are expected
    // because l2 and l4 are printed separately.
    EXPECT_EQ(linesWith(lines, {"KRM-001", "05-03-2024", "04-03-2024", "Gudang Utama", "Ruang Melati", "602",
                                "Amoxicillin 500 mg", "Tablet", "30", "750,00", "22.500,00"})
                  .size(),
              2)
        << text.toStdString();
    // KRM-002 answers no order, so its own date fills both columns.
    EXPECT_NE(lineWith(lines, {"KRM-002", "31-03-2024", "31-03-2024", "Gudang Utama", "Poli Anak", "601"}), QString());
    // Order so2 exists but has no date, and the issue's date steps in here as well.
    EXPECT_NE(lineWith(lines, {"KRM-004", "10-03-2024", "10-03-2024", "Depo Farmasi", "Ruang Melati"}), QString());
    // Quantities are 62 + 6 + 3 + 7 = 78, and amounts are 65.000 + 10.000 + 30.000 + 5.250 =
    // 110.250.
    EXPECT_NE(lineWith(lines, {"TOTAL", "78", "110.250,00"}), QString());
    // The one Zinc row left is KRM-002's, with quantity 5 and price 0; only the quantity decides
    // whether a line is dropped.
    EXPECT_EQ(text.count(QStringLiteral("Zinc 20 mg")), 1) << "a line of quantity 0";
}

TEST_F(GoodsIssueDocuments, TheRequisitionRecapCountsAlikeLinesByDepartmentAndRoomInTheWorkstationsMonth)
{
    // The period spans two months on purpose: it takes in KRM-007 of 20 February and shows which
    // bound names the month.
    const QByteArray query = "cetak-rekap-amprahan=1&awal=2024-02-15&akhir=2024-03-31+23:59:59&view=false&user=Dewi+Lestari";
    const QStringList lines = printedLines(query);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    // The heading takes the month of the start date, although most of the issues lie in March.
    EXPECT_NE(lineWith(lines, {"Bulan Februari 2024"}), QString()) << text.toStdString();
    // The number before each amount counts lines, not pieces: KRM-001's two Amoxicillin lines make
    // 2 and 45.000. The Antiseptik rows of 20.000, 30.000 and 40.000 come from KRM-001, KRM-004
    // and KRM-007 and stay apart. KRM-005 of kind 3 is missing from the sums, and so is KRM-002's
    // Zinc line of price 0, which would raise the count of Poli Anak to 2.
    const QStringList rows = {"Instalasi Rawat Inap", "Ruang Melati", "11 Antiseptik 1 20.000,00",
                              "12 Antibiotik 2 45.000,00", "11 Antiseptik 1 30.000,00", "11 Antiseptik 1 40.000,00",
                              "Total Ruangan 5 135.000,00", "Total Instalasi 5 135.000,00", "Instalasi Rawat Jalan",
                              "Poli Anak", "11 Antiseptik 1 10.000,00", "Total Ruangan 1 10.000,00",
                              "Total Instalasi 1 10.000,00", "TOTAL 6 145.000,00"};
    qsizetype at = 0;
    for (const QString &row : rows) {
        // Each search starts behind the previous hit, so the rows must follow one another. This
        // matters for the repeated Antiseptik rows and totals, which a plain search could find
        // under the wrong room.
        const qsizetype found = text.indexOf(row, at);
        EXPECT_GE(found, 0) << row.toStdString() << "\n" << text.toStdString();
        at = found < 0 ? at : found + row.size();
    }
    // The kitchen belongs to department 40, outside this recap's set. The user's name is sent but
    // not printed here, and goods appear by their detail type, not by product name.
    for (const char *left : {"Dapur Gizi", "Instalasi Gizi", "Dewi Lestari", "Zinc"})
        EXPECT_FALSE(text.contains(QLatin1String(left))) << left;

    // The same on an English workstation names the month in English.
    restartWithLocale(QStringLiteral("C.UTF-8"));
    // The query is the same as before, so only the locale of the restarted program can account for
    // the other month name.
    EXPECT_NE(lineWith(printedLines(query), {"Bulan February 2024"}), QString());
}

TEST_F(GoodsIssueDocuments, ABoundThatIsNoDateMakesNoPage)
{
    // The unreadable bound is the end in the first query and the start in the other two.
    for (const char *query : {
             "cetak-rekap-pengeluaran=1&awal=2024-03-01&akhir=akhir+bulan&view=false&user=Dewi",
             "cetak-daftar-pengeluaran-barang=1&awal=kemarin&akhir=2024-03-31&asal=&tujuan=&jenis=&view=false&user=Dewi",
             "cetak-rekap-amprahan=1&awal=Maret&akhir=2024-03-31&view=false&user=Dewi",
         }) {
        SCOPED_TRACE(query);
        EXPECT_TRUE(printedLines(query).isEmpty());
    }
    // Checked after all three requests, so that none of them has fallen back to a preview instead
    // of a print.
    EXPECT_TRUE(previewTexts().isEmpty());
}
