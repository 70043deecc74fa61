// The company receivable payment lists and their daily recap, asked for over HTTP as the
// receivables page asks and read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/TextExpectations.h"

namespace {

// The lists and the recap are both looked for under this one name, so the folder that print
// empties is also the one it reads.
const QString Printer = QStringLiteral("LaporanPembayaranPiutangPerusahaan");

// Every test starts from the rows of the shared fixture and adds bills, postings and receipts of
// its own on top. Totals expected after such an addition therefore still include the fixture's
// receipts.
class CompanyReceivablePayments : public DocumentTest {
protected:
    void SetUp() override
    {
        // The shared rows and the printer folder are in place before the base class sets itself
        // up. The tests add further rows later, from their own bodies.
        givenRows(sharedFixture(QStringLiteral("company_receivables.sql")));
        usePrinterFolder(Printer);
        DocumentTest::SetUp();
    }

    // The document one request printed, on one line; empty when none was printed.
    QString print(const QByteArray &query)
    {
        // Without emptying the folder first, the text taken at index 0 below could come from an
        // earlier request of the same test.
        removePdfs(printerFolder(Printer));
        // The answer is the same for a list, for a recap and for a request that prints nothing, so
        // it cannot tell whether a document came out; only the folder can. It is an EXPECT because
        // an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(request("/printvb/Piutang?" + query).toStdString(), R"({"Status":"Cetak Kartu Piutang Perusahaan"})");
        return oneLine(printedTexts(Printer).value(0));
    }
};

// These four are the fixture's receipts as a list prints them once its text is on one line: time,
// posting, company, note and amount. Together they make 300.000 + 100.000 + 200.000 + 50.000 =
// 650.000, the sum the unfiltered list and the recap must both reach.
const char *const CompanyReceivablePaymentsMarch = "12-03-2024 10:00 PST-A PT Maju Jaya Transfer Maret I 300.000,00";
const char *const Instalment = "02-03-2024 11:00 PST-A PT Sehat Selalu Cicilan 1 100.000,00";
const char *const April = "01-04-2024 09:00 PST-A PT Maju Jaya Transfer April 200.000,00";
const char *const AprilB = "02-04-2024 10:00 PST-B PT Maju Jaya Transfer April II 50.000,00";

} // namespace

// Covers both forms of the list, the one chosen by posting number and the one chosen by period,
// with the total in figures and in words.
TEST_F(CompanyReceivablePayments, ListTheCompanyPaymentsOfActivePostingsEachOnce)
{
    // An empty filter value restricts nothing. Over March and April idPerusahaan=1 drops the PT
    // Sehat Selalu instalment and leaves 550.000; noCollecting=PST-A then drops the 50.000 of
    // PST-B and leaves 500.000. A period without receipts still prints a document, with a total of
    // zero in words and no posting number in it.
    const struct {
        const char *query;
        QStringList present;
        QStringList absent;
    } cases[] = {
        // A receipt of a bill with two shares on the posting counts once; another group's never.
        {"cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=&namaPrinted=Ani&view=false",
         {Instalment, CompanyReceivablePaymentsMarch, April, AprilB, "Jumlah 650.000,00", "# ENAM RATUS LIMA PULUH RIBU RUPIAH #",
          "Dicetak oleh : Ani"},
         {"55.555", "Periode"}},
        {"cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=PST-B&namaPrinted=Ani&view=false",
         {AprilB, "Jumlah 50.000,00", "# LIMA PULUH RIBU RUPIAH #"}, {"PST-A"}},
        {"cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&tglAwal=2024-03-01+00:00&tglAkhir=2024-03-31+23:59"
         "&idPerusahaan=&noCollecting=&namaPrinted=Ani&view=false",
         {Instalment, CompanyReceivablePaymentsMarch, "Jumlah 400.000,00", "# EMPAT RATUS RIBU RUPIAH #",
          "Periode : 2024-03-01 00:00 s/d 2024-03-31 23:59"},
         {"Transfer April"}},
        {"cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&tglAwal=2024-03-01&tglAkhir=2024-04-30"
         "&idPerusahaan=1&noCollecting=&namaPrinted=Ani&view=false",
         {CompanyReceivablePaymentsMarch, April, AprilB, "Jumlah 550.000,00"}, {"Cicilan"}},
        {"cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&tglAwal=2024-03-01&tglAkhir=2024-04-30"
         "&idPerusahaan=1&noCollecting=PST-A&namaPrinted=Ani&view=false",
         {CompanyReceivablePaymentsMarch, April, "Jumlah 500.000,00"}, {"Cicilan", "PST-B"}},
        {"cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&tglAwal=2023-01-01&tglAkhir=2023-12-31"
         "&idPerusahaan=&noCollecting=&namaPrinted=Ani&view=false",
         {"# NOL RUPIAH #"}, {"PST-"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        expectTexts(print(c.query), c.present, c.absent);
    }
}

// One receipt reaches two postings through the two shares of its bill. The period list and the
// recap must count it once at its full amount, while the list of a single posting shows only that
// posting's part.
TEST_F(CompanyReceivablePayments, AReceiptOfABillWithSharesOnTwoActivePostingsCountsOnceAsInTheRecap)
{
    // Two shares of one bill, on PST-A (posted first) and on PST-B, and one receipt of 500,000.
    givenRows(QStringLiteral(
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectrekananfk) VALUES"
        " ('pd5', 'R-05', 2, '2024-03-07 08:00', 1);"
        "INSERT INTO strukpelayanan_t (norec, noregistrasifk) VALUES ('spy5', 'pd5');"
        "INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalsudahdibayar) VALUES"
        " ('spp8', 'spy5', 400000, 400000), ('spp9', 'spy5', 100000, 100000);"
        "INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk, statusenabled) VALUES"
        " ('php9', 'PST-B', 'spp9', true), ('php10', 'PST-A', 'spp8', true);"
        "INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
        " objectkelompoktransaksifk) VALUES ('sbm6', 'spy5', '2024-03-13 10:00', 500000, 'Transfer Maret II', 76);"));
    // The line for PST-B was inserted before the one for PST-A, so PST-A appears here only if the
    // list does not simply take the first line inserted.
    const QString receipt = QStringLiteral("13-03-2024 10:00 PST-A PT Maju Jaya Transfer Maret II 500.000,00");
    // In March the fixture's 400.000 and this receipt make 900.000; counting it once for each
    // share would give 1.400.000. On PST-A the fixture's 100.000 + 300.000 + 200.000 and the part
    // of 400.000 make 1.000.000, and on PST-B 50.000 + 100.000 make 150.000.
    const struct {
        const char *query;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&tglAwal=2024-03-01&tglAkhir=2024-03-31+23:59:59"
         "&idPerusahaan=&noCollecting=&namaPrinted=&view=false",
         {receipt, "Jumlah 900.000,00", "# SEMBILAN RATUS RIBU RUPIAH #"}, {"PST-B"}},
        {"cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=1&tglAwal=2024-03-01&tglAkhir=2024-03-31+23:59:59"
         "&idPerusahaan=&namaPrinted=&view=false",
         {"13-03-2024 0,00 500.000,00", "Jumlah 0,00 900.000,00"}, {}},
        // A posting's own list keeps what the receipt paid of that posting's share, as its
        // card does: 400,000 of it on PST-A, 100,000 on PST-B.
        {"cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=PST-A&namaPrinted=&view=false",
         {"13-03-2024 10:00 PST-A PT Maju Jaya Transfer Maret II 400.000,00", "Jumlah 1.000.000,00",
          "# SATU JUTA RUPIAH #"},
         {"500.000,00"}},
        {"cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=PST-B&namaPrinted=&view=false",
         {"13-03-2024 10:00 PST-B PT Maju Jaya Transfer Maret II 100.000,00", "Jumlah 150.000,00",
          "# SERATUS LIMA PULUH RIBU RUPIAH #"},
         {"PST-A"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        expectTexts(print(c.query), c.present, c.absent);
    }
}

// The paid amounts recorded on the shares add up to 3 x 33.000 = 99.000, less than the receipt of
// 100.000, so the expected total can only come from the receipt itself.
TEST_F(CompanyReceivablePayments, AReceiptSharedAmongAPostingsSharesLosesNoCent)
{
    // A transfer of 100.000 on a bill of three shares of PST-E paid alike.
    givenRows(QStringLiteral(
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectrekananfk, objectkelompokpasienlastfk)"
        " VALUES ('pd9', 'R-09', 1, '2024-03-07 08:00', 1, 5);"
        "INSERT INTO strukpelayanan_t (norec, noregistrasifk) VALUES ('spy9', 'pd9');"
        "INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalsudahdibayar) VALUES"
        " ('spp-e1', 'spy9', 50000, 33000), ('spp-e2', 'spy9', 50000, 33000), ('spp-e3', 'spy9', 50000, 33000);"
        "INSERT INTO strukposting_t (norec, noposting, tglposting, statusenabled, kdhistorylogins) VALUES"
        " ('stp9', 'PST-E', '2024-03-21 10:00', true, 1);"
        "INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk, statusenabled) VALUES"
        " ('php-e1', 'PST-E', 'spp-e1', true), ('php-e2', 'PST-E', 'spp-e2', true), ('php-e3', 'PST-E', 'spp-e3', true);"
        "INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
        " objectkelompoktransaksifk) VALUES ('sbm9', 'spy9', '2024-03-22 10:00', 100000, 'Transfer Maret III', 76);"));
    // Rounding each third to 33.333,33 before adding would give 99.999,99, which is why that
    // figure must be absent.
    expectTexts(print("cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=PST-E&namaPrinted=&view=false"),
                {"22-03-2024 10:00 PST-E PT Maju Jaya Transfer Maret III 100.000,00", "Jumlah 100.000,00",
                 "# SERATUS RIBU RUPIAH #"},
                {"99.999,99"});
}

TEST_F(CompanyReceivablePayments, RecapThePaymentsByDayInDateOrder)
{
    // The range runs to the end of April, yet the heading expected below names March, the month of
    // tglAwal.
    const QString recap = print("cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=1&tglAwal=2024-03-01"
                                "&tglAkhir=2024-04-30+23:59:59&idPerusahaan=&namaPrinted=Ani&view=false");
    expectTexts(recap, {"Periode Maret 2024", "Dicetak oleh : Ani", "Jumlah 0,00 650.000,00"}, {"55.555"});
    // The days cross a month's end on purpose: sorted as printed text, 01-04-2024 would come
    // before 02-03-2024.
    expectInOrder(recap, {"02-03-2024 0,00 100.000,00", "12-03-2024 0,00 300.000,00", "01-04-2024 0,00 200.000,00",
                          "02-04-2024 0,00 50.000,00"});
    // Company 2 has just the instalment of 2 March, so the day of a PT Maju Jaya receipt must be
    // missing and the total must equal that single row.
    expectTexts(print("cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=1&tglAwal=2024-03-01"
                      "&tglAkhir=2024-04-30&idPerusahaan=2&namaPrinted=Ani&view=false"),
                {"02-03-2024 0,00 100.000,00", "Jumlah 0,00 100.000,00"}, {"12-03-2024"});
    // A start that is no date prints nothing.
    EXPECT_TRUE(print("cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=1&tglAwal=maret&tglAkhir=2024-04-30"
                      "&idPerusahaan=&namaPrinted=Ani&view=false")
                    .isEmpty());
}

// Receipts fill the shares of a bill one after another, in date order. A month already reported
// must therefore read the same after a later receipt has come in.
TEST_F(CompanyReceivablePayments, AReceiptPaysItsBillsSharesInTurnAndALaterOneMovesNone)
{
    // R-21's bill has a share of 600.000 on PST-N1 and one of 300.000 on PST-N2; the company
    // transferred 600.000 on 20 November and 300.000 on 5 December. R-22's bill has shares of
    // 100.000 on PST-N1 and 200.000 on PST-N2, paid in full by three transfers of 100.000.
    givenRows(QStringLiteral(
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectrekananfk) VALUES"
        " ('pd21', 'R-21', 1, '2025-11-03 08:00', 1), ('pd22', 'R-22', 2, '2025-11-04 08:00', 1);"
        "INSERT INTO strukpelayanan_t (norec, noregistrasifk) VALUES ('spy21', 'pd21'), ('spy22', 'pd22');"
        "INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalsudahdibayar) VALUES"
        " ('spp21a', 'spy21', 600000, 600000), ('spp21b', 'spy21', 300000, 300000),"
        " ('spp22a', 'spy22', 100000, 100000), ('spp22b', 'spy22', 200000, 200000);"
        "INSERT INTO strukposting_t (norec, noposting, tglposting, statusenabled, kdhistorylogins) VALUES"
        " ('stpn1', 'PST-N1', '2025-11-10 10:00', true, 1), ('stpn2', 'PST-N2', '2025-11-11 10:00', true, 1);"
        "INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk, statusenabled) VALUES"
        " ('phpn1', 'PST-N1', 'spp21a', true), ('phpn2', 'PST-N2', 'spp21b', true),"
        " ('phpn3', 'PST-N1', 'spp22a', true), ('phpn4', 'PST-N2', 'spp22b', true);"
        "INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
        " objectkelompoktransaksifk) VALUES"
        " ('sbm21a', 'spy21', '2025-11-20 10:00', 600000, 'Transfer Andalas', 76),"
        " ('sbm21b', 'spy21', '2025-12-05 10:00', 300000, 'Transfer Desember', 76),"
        " ('sbm22a', 'spy22', '2025-11-21 10:00', 100000, 'Cicilan I', 76),"
        " ('sbm22b', 'spy22', '2025-11-22 10:00', 100000, 'Cicilan II', 76),"
        " ('sbm22c', 'spy22', '2025-11-23 10:00', 100000, 'Cicilan III', 76);"));
    // The period is passed as a ready piece of the query, holding both tglAwal and tglAkhir, so
    // that one call serves both months.
    const auto list = [this](const char *posting, const char *period) {
        return print(QByteArray("cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&") + period +
                     "&idPerusahaan=&noCollecting=" + posting + "&namaPrinted=&view=false");
    };
    const char *const November = "tglAwal=2025-11-01&tglAkhir=2025-11-30+23:59:59";
    const char *const December = "tglAwal=2025-12-01&tglAkhir=2025-12-31+23:59:59";
    // The two November rows must stay first, because the comparison at the end of the test takes
    // cases 0 and 1. "Cicilan I " needs its trailing blank, since without it the text would also
    // be found in "Cicilan II". A split in proportion to the shares would put 100.000 x 100.000 /
    // 300.000 = 33.333 of each R-22 transfer on PST-N1, hence the absent "33.333".
    const struct {
        const char *posting;
        const char *period;
        QStringList present;
        QStringList absent;
    } cases[] = {
        // The whole November transfer stands on the first share's posting; R-22's three
        // transfers fill its 100.000 and then its 200.000, to the cent.
        {"PST-N1", November,
         {"20-11-2025 10:00 PST-N1 PT Maju Jaya Transfer Andalas 600.000,00", "21-11-2025 10:00 PST-N1 PT Maju Jaya Cicilan I 100.000,00",
          "Jumlah 700.000,00", "# TUJUH RATUS RIBU RUPIAH #"},
         {"Cicilan II", "Cicilan III", "33.333"}},
        {"PST-N2", November, {"22-11-2025 10:00 PST-N2 PT Maju Jaya Cicilan II 100.000,00", "Cicilan III 100.000,00", "Jumlah 200.000,00"},
         {"Transfer Andalas", "Cicilan I "}},
        {"PST-N2", December, {"05-12-2025 10:00 PST-N2 PT Maju Jaya Transfer Desember 300.000,00", "Jumlah 300.000,00"}, {}},
        {"PST-N1", December, {"Jumlah 0,00"}, {"Transfer Desember"}},
    };
    // Each print empties the folder, so the texts are collected as strings, in the order of the
    // cases.
    const auto printEvery = [&] {
        QStringList printed;
        for (const auto &c : cases)
            printed << list(c.posting, c.period);
        return printed;
    };
    // Printed while the December transfer is still in the tables; the same texts serve later as
    // the reference for the two November lists.
    const QStringList after = printEvery();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A posting occurs with both months, so the trace needs the period as well.
        SCOPED_TRACE(std::string(cases[i].posting) + " " + cases[i].period);
        expectTexts(after.value(qsizetype(i)), cases[i].present, cases[i].absent);
    }
    // November as it stood at its end, before the December transfer and its paid amount.
    givenRows(QStringLiteral("DELETE FROM strukbuktipenerimaan_t WHERE norec = 'sbm21b';"
                             "UPDATE strukpelayananpenjamin_t SET totalsudahdibayar = 0 WHERE norec = 'spp21b';"));
    // What a list prints below its header, which holds the time it was printed.
    const auto rows = [](const QString &printed) { return printed.mid(printed.indexOf(QStringLiteral("Tgl Bayar"))); };
    // If receipts were divided by what each share has been paid so far, PST-N1 would show 600.000
    // x 600.000 / 900.000 = 400.000 of the November transfer once December is paid, but 600.000
    // before it. Equal rows in both states rule that out.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].posting);
        EXPECT_EQ(rows(list(cases[i].posting, November)).toStdString(), rows(after.value(qsizetype(i))).toStdString());
    }
}
