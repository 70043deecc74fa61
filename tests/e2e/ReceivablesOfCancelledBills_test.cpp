// The receivable documents of a posting that holds a cancelled bill: the company owes nothing
// of it, so every one of them prints what it prints with the bill deleted, to the cent. A bill
// of two shares on one posting prints its service lines once.
#include "tests/support/DocumentTest.h"
#include "tests/support/DocumentTable.h"
#include "tests/support/TextExpectations.h"

using namespace PrintedAmounts;

namespace {

// Posting PST-N1 of PT Andalas: NV-40 (900,000, paid by transfer) and NV-33, cancelled, whose
// share of 250,000 and transfer still stand. Posting PST-N3 holds the two shares of NV-11
// (600,000 and 300,000) of one bill whose services are 900,000.
const QString CancelledBillsFixture = QStringLiteral(R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (21, 'Dewi Lestari');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'kasir1', 21);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'rm-40', 'budi'), (2, 'rm-33', 'sri'), (3, 'rm-11', 'adi');
INSERT INTO rekanan_m (id, namarekanan) VALUES (7, 'PT Andalas');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (5, 'Perusahaan');
INSERT INTO ruangan_m (id, namaruangan) VALUES (35, 'Ruang Melati');
INSERT INTO kelompokproduk_m (id, kelompokproduk) VALUES (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (1, 'Konsultasi', 26);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (1, 'Konsultasi', 1);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (501, 'Konsultasi', 1);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectrekananfk, objectkelompokpasienlastfk) VALUES
    ('pd40', 'NV-40', 1, '2025-11-05 08:00', 7, 5), ('pd33', 'NV-33', 2, '2025-11-06 08:00', 7, 5),
    ('pd11', 'NV-11', 3, '2025-11-07 08:00', 7, 5);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
    ('ap40', 'pd40', 35), ('ap33', 'pd33', 35), ('ap11', 'pd11', 35);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan, objectruanganfk,
                              statusenabled) VALUES
    ('sp40', 'pd40', 1, '2025-11-05 12:00', 900000, 900000, 35, true),
    ('sp33', 'pd33', 2, '2025-11-06 12:00', 250000, 250000, 35, false),
    ('sp11', 'pd11', 3, '2025-11-07 12:00', 900000, 900000, 35, NULL);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, strukfk, tglpelayanan) VALUES
    ('pp40', 'ap40', 501, 1, 900000, 'sp40', '2025-11-05 09:00'),
    ('pp33', 'ap33', 501, 1, 250000, 'sp33', '2025-11-06 09:00'),
    ('pp11a', 'ap11', 501, 1, 500000, 'sp11', '2025-11-07 09:00'),
    ('pp11b', 'ap11', 501, 1, 400000, 'sp11', '2025-11-07 10:00');
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalharusdibayar, totalsudahdibayar, totalbiaya,
                                      noverifikasi) VALUES
    ('spp40', 'sp40', 900000, 900000, 900000, 900000, 'V-40'),
    ('spp33', 'sp33', 250000, 250000, 250000, 250000, 'V-33'),
    ('spp11a', 'sp11', 600000, 600000, 0, 600000, 'V-11a'),
    ('spp11b', 'sp11', 300000, 300000, 0, 300000, 'V-11b');
INSERT INTO strukposting_t (norec, noposting, tglposting, statusenabled, kdhistorylogins) VALUES
    ('stp1', 'PST-N1', '2025-11-10 09:00', true, 1), ('stp3', 'PST-N3', '2025-11-11 09:00', true, 1);
INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk, statusenabled) VALUES
    ('php40', 'PST-N1', 'spp40', true), ('php33', 'PST-N1', 'spp33', true),
    ('php11a', 'PST-N3', 'spp11a', true), ('php11b', 'PST-N3', 'spp11b', true);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, keteranganlainnya, objectkelompoktransaksifk,
                                    statusenabled) VALUES
    ('sbm40', 'sp40', '2025-11-20 10:00', 900000, 'Transfer NV-40', 76, true),
    ('sbm33', 'sp33', '2025-11-21 10:00', 250000, 'Transfer NV-33', 76, true);
)");

// The rows go in the order transfer, posting line, share, service line, bill, so no step leaves a
// row that refers to one already deleted. The posting line is found by 'spp33', because its
// nostrukfk holds the share's norec and not the bill's. The registration pd33 and its visit ap33
// stay, so the two runs differ by the bill alone.
const QString CancelledBillDeleted = QStringLiteral(
    "DELETE FROM strukbuktipenerimaan_t WHERE nostrukfk = 'sp33';"
    " DELETE FROM postinghutangpiutang_t WHERE nostrukfk = 'spp33';"
    " DELETE FROM strukpelayananpenjamin_t WHERE nostrukfk = 'sp33';"
    " DELETE FROM pelayananpasien_t WHERE strukfk = 'sp33';"
    " DELETE FROM strukpelayanan_t WHERE norec = 'sp33';");

// The flag as a small integer, as some hospital databases keep it.
const QString CancelledBillsFlagsAsNumbers = QStringLiteral(
    "ALTER TABLE strukpelayanan_t ALTER COLUMN statusenabled TYPE smallint USING statusenabled::int;"
    " ALTER TABLE strukbuktipenerimaan_t ALTER COLUMN statusenabled TYPE smallint USING statusenabled::int;");

// Six entries of the table below expect this same answer, so it cannot tell which of those
// documents was printed; the printed lines have to.
const char *const ReceivableCardAnswer = R"({"Status":"Cetak Kartu Piutang Perusahaan"})";

// Each entry holds a label, the printer key, the query and the expected answer. The receipt has to
// stay first, since a test below takes it by index 0. The period of November 2025 takes in the
// fixture's bills (5 to 7), postings (10 and 11) and transfers (20 and 21), so no date filter
// drops NV-33 and hides a difference.
const TabledDocument ReceivableDocuments[] = {
    {"receipt by posting", "Kwitansi", "cetak-kwitansiPiutang=1&noPosting=PST-N1&namaPrinted=ani&view=false",
     R"({"Status":"Cetak Kwitansi"})"},
    {"letter by posting", "LaporanTagihanPenjamin",
     "cetak-LaporanTagihanPenjaminSurat=1&noPosting=PST-N1&namaPrinted=ani&view=false",
     R"({"Status":"Cetak Surat Tagihan Penjamin"})"},
    {"billing report", "LaporanTagihanPenjamin", "cetak-LaporanTagihanPenjamin=1&noPosting=PST-N1&namaPrinted=ani&view=false",
     R"({"Status":"Cetak Laporan Tagihan Penjamin"})"},
    {"transactions", "LaporanPembayaranPiutangPerusahaan",
     "cetak-transaksipiutangperusahaan=1&tglAwal=2025-11-01&tglAkhir=2025-11-30&KelompokPasien=&idPerusahaan=&namaPrinted=ani"
     "&view=false",
     R"({"Status":"Cetak Transaksi Piutang Perusahaan"})"},
    {"card", "LaporanKartuPiutangPerusahaan",
     "cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=&namaPrinted=ani&view=false", ReceivableCardAnswer},
    {"card in detail", "LaporanTagihanPenjamin",
     "cetak-KartuPiutangPerusahaanDetail=1&tglAwal=2025-11-01&tglAkhir=2025-11-30&idPerusahaan=&noPosting=&namaPrinted=ani"
     "&view=false",
     ReceivableCardAnswer},
    {"balance recap", "LaporanRekapSaldoPiutangPerusahaan",
     "cetak-RekapKartuPiutangPerusahaan=1&tglAwal=2025-11-01&tglAkhir=2025-11-30&idPerusahaan=&noPosting=&namaPrinted=ani"
     "&view=false",
     ReceivableCardAnswer},
    {"payment list of the posting", "LaporanPembayaranPiutangPerusahaan",
     "cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=PST-N1&namaPrinted=ani&view=false", ReceivableCardAnswer},
    {"payment list of the period", "LaporanPembayaranPiutangPerusahaan",
     "cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&tglAwal=2025-11-01&tglAkhir=2025-11-30&idPerusahaan=&noCollecting="
     "&namaPrinted=ani&view=false",
     ReceivableCardAnswer},
    {"payment recap", "LaporanPembayaranPiutangPerusahaan",
     "cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=1&tglAwal=2025-11-01&tglAkhir=2025-11-30&idPerusahaan=&namaPrinted=ani"
     "&view=false",
     ReceivableCardAnswer},
};

// Every test starts from the rows with NV-33 cancelled. The tests either look for fixed amounts in
// one document, or print the whole table, delete the bill and print it again.
class ReceivablesOfCancelledBills : public DocumentTest {
protected:
    // Google Test runs only this override, so it has to call the base's SetUp itself.
    void SetUp() override
    {
        givenRows(CancelledBillsFixture);
        // Printer keys repeat in the table, LaporanTagihanPenjamin three times and
        // LaporanPembayaranPiutangPerusahaan four times, so the same key is set up more than once.
        for (const TabledDocument &document : ReceivableDocuments)
            usePrinterFolder(QString::fromLatin1(document.printer));
        DocumentTest::SetUp();
    }

    // What the request printed, every page's lines in order; none when nothing printed.
    QStringList print(const QString &printer, const QByteArray &query, const QByteArray &answer)
    {
        // All these documents share one endpoint; the cetak- parameter in the query picks the
        // document.
        return printedLines(printer, "/printvb/Piutang?" + query, answer);
    }

    // Prints the table from top to bottom through print(), so each answer is compared with the
    // entry's own. The lambda is there to bind this fixture to the shared helper.
    QMap<QString, QStringList> everyDocument()
    {
        return printEvery(ReceivableDocuments, [this](const QString &printer, const QByteArray &query,
                                                      const QByteArray &answer) { return print(printer, query, answer); });
    }

    // Every document prints the same amounts, row by row, with NV-33 cancelled as deleted.
    void expectTheCancelledBillAsIfDeleted()
    {
        // The cancelled state has to be printed first: the deletion that follows is not undone
        // within the test.
        const QMap<QString, QStringList> flagged = everyDocument();
        givenRows(CancelledBillDeleted);
        const QMap<QString, QStringList> deleted = everyDocument();
        // The two runs are compared with each other, so no expected amounts are kept per document;
        // the receipt's test pins fixed ones.
        expectSameFigures(flagged, "with NV-33 cancelled", deleted, "with NV-33 deleted");
    }
};

} // namespace

// NV-40 alone gives 900,000 + 3,000 = 903,000. With NV-33 counted the shares would come to 900,000
// + 250,000 = 1,150,000 and the 3,000 would double to 6,000, which is why those two texts must be
// missing.
TEST_F(ReceivablesOfCancelledBills, TheReceiptOfAPostingBillsNoCancelledBill)
{
    // The lines are joined with spaces, so that a label and its amount are found together even
    // where the page breaks the line between them.
    const QString receipt = print(QStringLiteral("Kwitansi"), ReceivableDocuments[0].query, ReceivableDocuments[0].answer).join(u' ');
    expectTexts(receipt, {"Rp. 900.000,00", "Rp. 3.000,00", "Jumlah Rp. 903.000,00", "# SEMBILAN RATUS TIGA RIBU RUPIAH #"},
                {"1.150.000", "6.000"});
    // The request is answered with the same status as a receipt that prints, so only the empty
    // list of lines shows that nothing came out.
    EXPECT_TRUE(print(QStringLiteral("Kwitansi"), "cetak-kwitansiPiutangPasien=1&Noregistrasi=NV-33&view=false",
                      R"({"Status":"Cetak Kwitansi"})")
                    .isEmpty())
        << "receipt by registration of the cancelled bill of NV-33";
}

// Here the flag is the boolean of the fixture: false for NV-33, true for NV-40 and NULL for NV-11.
TEST_F(ReceivablesOfCancelledBills, EveryReceivableDocumentPrintsACancelledBillAsIfItWereDeleted)
{
    expectTheCancelledBillAsIfDeleted();
}

// The same comparison with numeric flags, which a query that relies on a boolean column would not
// survive.
TEST_F(ReceivablesOfCancelledBills, EveryReceivableDocumentPrintsABillCancelledByANumberAsIfItWereDeleted)
{
    // The columns change after the fixture's rows are in, so the USING clause converts them:
    // sp33's false becomes 0, sp40's true becomes 1 and sp11's NULL stays NULL.
    givenRows(CancelledBillsFlagsAsNumbers);
    // The deletion picks its rows by key and never by flag, so it works with either column type.
    expectTheCancelledBillAsIfDeleted();
}

// The bill has two services, 500,000 and 400,000, and two shares, 600,000 and 300,000. Pairing
// every service with every share would give four lines and 1,800,000 instead of two lines and
// 900,000.
TEST_F(ReceivablesOfCancelledBills, TheBillingReportPrintsEachLineOfABillOfTwoSharesOnce)
{
    // This query is written out because the table's billing report asks for PST-N1, while the bill
    // of two shares is on PST-N3.
    const QStringList report = print(QStringLiteral("LaporanTagihanPenjamin"),
                                     "cetak-LaporanTagihanPenjamin=1&noPosting=PST-N3&namaPrinted=ani&view=false",
                                     R"({"Status":"Cetak Laporan Tagihan Penjamin"})");
    const std::string printed = report.join(u'\n').toStdString();
    // One line for each of pp11a and pp11b; a report that repeated them for each share would hold
    // four.
    EXPECT_EQ(linesWith(report, {QStringLiteral("NV-11")}).size(), 2) << printed;
    // Karcis, embos, konsultasi, tindakan and resep of the whole bill, which its shares bill.
    const QList<Cents> total = amountsOf(lineWith(report, {QStringLiteral("Jumlah 0")}));
    // This has to stop the test, since the sum below reads the list by index and a shorter list
    // would be read past its end.
    ASSERT_EQ(total.size(), 7) << printed;
    // Both sides become rupiah texts, so a failure shows readable amounts. value(0) gives a
    // default amount when the total line holds none, so the check fails instead of crashing.
    EXPECT_EQ(rupiah(total[0] + total[1] + total[2] + total[3] + total[4]),
              rupiah(amountsOf(lineWith(report, {QStringLiteral("Total tagihan penjamin")})).value(0)))
        << "billing report's categories against its Total tagihan penjamin\n" << printed;
}
