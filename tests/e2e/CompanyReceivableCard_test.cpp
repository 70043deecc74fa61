// The company receivable card, its detail over a period and the balance recap, asked for
// over HTTP as the receivables page asks and read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/TextExpectations.h"

namespace {

// The three documents are asked for on one path and give the same Status, so the printer is what
// tells them apart: a test looks for its document under that document's own printer.
const QString CardPrinter = QStringLiteral("LaporanKartuPiutangPerusahaan");
const QString DetailPrinter = QStringLiteral("LaporanTagihanPenjamin");
const QString RecapPrinter = QStringLiteral("LaporanRekapSaldoPiutangPerusahaan");

class CompanyReceivableCard : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("company_receivables.sql")));
        // These updates need the shared rows to be there already. The notes they set appear on the
        // detail's posting rows, which lets the tests tell such a row from a receipt row, whose
        // note is the receipt's own.
        givenRows(QStringLiteral(
            "UPDATE strukposting_t SET keteranganlainnya = 'Posting Maret' WHERE noposting = 'PST-A';"
            "UPDATE strukposting_t SET keteranganlainnya = 'Posting Maret II' WHERE noposting = 'PST-B';"));
        for (const QString &key : {CardPrinter, DetailPrinter, RecapPrinter})
            usePrinterFolder(key);
        DocumentTest::SetUp();
    }

    // The document one request printed under printer, on one line; empty when none was.
    QString print(const QString &printer, const QByteArray &query)
    {
        // The number of texts printed so far is the index the next one will have, so documents
        // printed earlier in the same test are passed over. If the request prints nothing, value()
        // finds no text at that index and gives an empty string.
        const qsizetype before = printedTexts(printer).size();
        // EXPECT and not ASSERT, because an ASSERT can stand only in a function that returns void.
        // The answer does not show whether anything was printed: the last test gets this same one
        // for a request that prints nothing.
        EXPECT_EQ(request("/printvb/Piutang?" + query).toStdString(), R"({"Status":"Cetak Kartu Piutang Perusahaan"})");
        return oneLine(printedTexts(printer).value(before));
    }

    // The lines of the card that name a posting.
    QStringList cardLinesOf(const QByteArray &query, const QString &posting)
    {
        const qsizetype before = printedTexts(CardPrinter).size();
        EXPECT_EQ(request("/printvb/Piutang?" + query).toStdString(), R"({"Status":"Cetak Kartu Piutang Perusahaan"})");
        // The space after the number keeps a longer number that begins alike from matching: PST-A
        // would otherwise also find a PST-AB. The lines stay separate here, where print runs them
        // together, so that rows can be compared one by one.
        return linesWith(oneLinesOf(printedTexts(CardPrinter).value(before)), {posting + u' '});
    }
};

// A share of 1,050,000.50 posted on PST-A and before that on PST-R, reversed, of a bill
// with one receipt, and a second share of that bill on PST-B.
const char *const ShareOnTwoPostings = R"(
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectrekananfk, objectkelompokpasienlastfk)
VALUES ('pd5', 'R-05', 2, '2024-03-07 08:00', 1, 5);
INSERT INTO strukpelayanan_t (norec, noregistrasifk) VALUES ('spy5', 'pd5');
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalsudahdibayar) VALUES
    ('spp8', 'spy5', 1050000.50, 300000), ('spp9', 'spy5', 250000, 0);
INSERT INTO strukposting_t (norec, noposting, tglposting, statusenabled, kdhistorylogins) VALUES
    ('stp5', 'PST-R', '2024-03-08 09:00', false, 1);
INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk, statusenabled) VALUES
    ('php9', 'PST-R', 'spp8', true), ('php10', 'PST-A', 'spp8', true), ('php11', 'PST-B', 'spp9', true);
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, keteranganlainnya, objectkelompoktransaksifk)
VALUES ('sbm6', 'spy5', '2024-03-13 10:00', 300000, 'Transfer Maret II', 76);
)";

} // namespace

TEST_F(CompanyReceivableCard, TheCardCountsEachShareOnceHoweverManyReceiptsItsBillHas)
{
    const QString partly =
        QStringLiteral("02-03-2024 11:00 PST-A KPS - 2 PT Sehat Selalu Cicilan 1 300.000,50 100.000,00 200.000,50");
    // A bill's further receipt gets a row of its own with zero amounts. PT Sehat Selalu's share of
    // 300.000,50 stands on the receipt of 2 March, so repeating it here would bring that company's
    // total to 600.001,00.
    const QString otherGroup =
        QStringLiteral("03-03-2024 11:00 PST-A KPS - 2 PT Sehat Selalu Bayar tunai 0,00 0,00 0,00");
    const QString paid =
        QStringLiteral("12-03-2024 10:00 PST-A KPS - 1 PT Maju Jaya Transfer Maret I 500.000,00 500.000,00 0,00");
    const QString secondReceipt =
        QStringLiteral("01-04-2024 09:00 PST-A KPS - 1 PT Maju Jaya Transfer April 0,00 0,00 0,00");
    // PST-C stands on the card and counts in its total, while the detail of March, tested below,
    // leaves it out.
    const QString inactive =
        QStringLiteral("12-03-2024 10:00 PST-C KPS - 1 PT Maju Jaya Transfer Maret I 99.999,00 0,00 99.999,00");
    const QString april = QStringLiteral("PST-D KPS - 1 PT Maju Jaya 1.000,00 0,00 1.000,00");
    // The rows named in the first case add up to 1.100.999,50. Its Jumlah is 200.000,00 higher
    // because PST-B carries 400.000,00 in all, as the detail shows, of which one row of 200.000,00
    // is named here. Less the 600.000,00 paid, that leaves the 700.999,50 put into words.
    const struct {
        const char *query;
        QStringList inOrder;
        QStringList present;
        QStringList absent;
    } cases[] = {
        // A share not paid yet has paid 0 and owes its whole share.
        {"cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=&namaPrinted=Ani&view=false",
         {partly, otherGroup, paid, secondReceipt,
          QStringLiteral("02-04-2024 10:00 PST-B KPS - 1 PT Maju Jaya Transfer April II 200.000,00 0,00 200.000,00"), inactive,
          april},
         {QStringLiteral("Jumlah 1.300.999,50 600.000,00 700.999,50"),
          QStringLiteral("# TUJUH RATUS RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN KOMA LIMA PULUH RUPIAH #"),
          QStringLiteral("Dicetak oleh : Ani")},
         {QStringLiteral("menjumlahkan")}},
        // A balance is worded with its cents.
        {"cetak-KartuPiutangPerusahaan=1&idPerusahaan=2&noPosting=&namaPrinted=Ani&view=false",
         {partly, otherGroup},
         {QStringLiteral("Jumlah 300.000,50 100.000,00 200.000,50"), QStringLiteral("# DUA RATUS RIBU KOMA LIMA PULUH RUPIAH #")},
         {QStringLiteral("PT Maju Jaya")}},
        {"cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=PST-D&namaPrinted=Ani&view=false",
         {april},
         {QStringLiteral("Jumlah 1.000,00 0,00 1.000,00")},
         {QStringLiteral("PST-A")}},
        {"cetak-KartuPiutangPerusahaan=1&idPerusahaan=1&noPosting=PST-A&namaPrinted=Ani&view=false",
         {paid, secondReceipt},
         {QStringLiteral("Jumlah 500.000,00 500.000,00 0,00"), QStringLiteral("# NOL RUPIAH #")},
         {QStringLiteral("PT Sehat Selalu"), QStringLiteral("PST-C")}},
        {"cetak-KartuPiutangPerusahaan=1&idPerusahaan=9&noPosting=&namaPrinted=Ani&view=false",
         {},
         {QStringLiteral("# NOL RUPIAH #")},
         {QStringLiteral("PST-")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QString card = print(CardPrinter, c.query);
        // An empty text would satisfy the checks for absent texts. Even the company without
        // postings, 9, gets a card, with NOL RUPIAH for its balance, so an empty result is a
        // failure in each case.
        ASSERT_FALSE(card.isEmpty());
        expectInOrder(card, c.inOrder);
        expectTexts(card, c.inOrder + c.present, c.absent);
    }
}

TEST_F(CompanyReceivableCard, EachPostingsRowsOnTheWholeCardAreThoseOfItsOwnCard)
{
    // PST-R exists only through these rows, so they have to be in before the loop asks for its
    // card.
    givenRows(QString::fromUtf8(ShareOnTwoPostings));
    for (const char *posting : {"PST-A", "PST-B", "PST-C", "PST-D", "PST-R"}) {
        SCOPED_TRACE(posting);
        const QString number = QString::fromLatin1(posting);
        const QStringList own = cardLinesOf(
            "cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=" + QByteArray(posting) + "&namaPrinted=&view=false",
            number);
        // Without this check a posting missing from both cards would pass, as two empty lists are
        // equal.
        ASSERT_FALSE(own.isEmpty());
        // Comparing the lists whole also covers the order of the rows and any row printed twice.
        EXPECT_EQ(cardLinesOf("cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=&namaPrinted=&view=false", number),
                  own);
    }
    // The share and its payment stand on both postings it is on, the reversed one too.
    const QString share = QStringLiteral("13-03-2024 10:00 %1 KPS - 1 PT Maju Jaya Transfer Maret II "
                                         "1.050.000,50 300.000,00 750.000,50");
    // The paid amount is the share's own totalsudahdibayar, not the receipt's amount. The bill's
    // one receipt of 300.000 belongs to both shares, yet spp8 shows 300.000,00 paid and 750.000,50
    // left, while spp9 on PST-B shows 0,00 paid and its whole 250.000,00 left.
    const QString whole = print(CardPrinter, "cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=&namaPrinted="
                                             "&view=false");
    expectTexts(whole, {share.arg(QStringLiteral("PST-A")), share.arg(QStringLiteral("PST-R")),
                        QStringLiteral("13-03-2024 10:00 PST-B KPS - 1 PT Maju Jaya Transfer Maret II "
                                       "250.000,00 0,00 250.000,00")});
}

TEST_F(CompanyReceivableCard, AShareStandsOnTheCompanysPaymentThoughThePatientPaidAtTheCounterFirst)
{
    // One share with two receipts, the patient's of 4 March coming before the company's of 25
    // March. They differ in objectkelompoktransaksifk, 1 and 76, so a card that put the share on
    // the earliest receipt would choose the patient's.
    givenRows(QStringLiteral(
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectrekananfk,"
        " objectkelompokpasienlastfk) VALUES ('pd6', 'R-06', 1, '2024-03-03 08:00', 1, 5);"
        "INSERT INTO strukpelayanan_t (norec, noregistrasifk) VALUES ('spy6', 'pd6');"
        "INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalsudahdibayar) VALUES"
        " ('spp10', 'spy6', 600000, 600000);"
        "INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk, statusenabled) VALUES"
        " ('php12', 'PST-B', 'spp10', true);"
        "INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
        " objectkelompoktransaksifk) VALUES ('sbm7', 'spy6', '2024-03-04 08:30', 150000, 'Bayar tunai pasien', 1),"
        " ('sbm8', 'spy6', '2024-03-25 10:00', 600000, 'Transfer Maret III', 76);"));
    const QString card = print(CardPrinter, "cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=PST-B"
                                            "&namaPrinted=&view=false");
    // The patient's row shows zeros although 150.000 was taken, since these columns hold the
    // share's figures and not the receipt's.
    expectTexts(card,
                {QStringLiteral("04-03-2024 08:30 PST-B KPS - 1 PT Maju Jaya Bayar tunai pasien 0,00 0,00 0,00"),
                 QStringLiteral("25-03-2024 10:00 PST-B KPS - 1 PT Maju Jaya Transfer Maret III "
                                "600.000,00 600.000,00 0,00")},
                {});
}

TEST_F(CompanyReceivableCard, TheDetailTotalsTheActivePostingsOfThePeriodBesideTheirReceipts)
{
    // The period picks postings by their own date, not receipts by theirs: Transfer April,
    // received on 1 April, is still listed under PST-A of 10 March.
    const QString detail = print(DetailPrinter, "cetak-KartuPiutangPerusahaanDetail=1&tglAwal=2024-03-01"
                                                "&tglAkhir=2024-03-31+23:59:59&idPerusahaan=&noPosting=&namaPrinted=Ani"
                                                "&view=false");
    // Rows carry the posting's date here, where the card prints the receipt's, and each receipt
    // row repeats the full share: PT Maju Jaya's 500.000,00 stands on both of its transfers. Hence
    // the totals leave receipt rows out and add 500.000,00, 300.000,50 and 400.000,00 to
    // 1.200.000,50.
    expectInOrder(detail, {"10-03-2024 09:00 PST-A 2 PT Sehat Selalu Cicilan 1 300.000,50 100.000,00 200.000,50",
                           "10-03-2024 09:00 PST-A 1 PT Maju Jaya Transfer April 500.000,00 500.000,00 0,00",
                           "10-03-2024 09:00 PST-A 1 PT Maju Jaya Transfer Maret I 500.000,00 500.000,00 0,00",
                           "20-03-2024 10:00 PST-B 1 PT Maju Jaya Posting Maret II 400.000,00 0,00 400.000,00",
                           "20-03-2024 10:00 PST-B 1 PT Maju Jaya Transfer April II 200.000,00"});
    // The words and the totals add the posting rows alone.
    expectTexts(detail,
                {"10-03-2024 09:00 PST-A 1 PT Maju Jaya Posting Maret 500.000,00 500.000,00 0,00",
                 "10-03-2024 09:00 PST-A 2 PT Sehat Selalu Posting Maret 300.000,50 100.000,00 200.000,50",
                 "Jumlah 1.200.000,50 600.000,00 600.000,50", "# ENAM RATUS RIBU KOMA LIMA PULUH RUPIAH #", "Dicetak oleh : Ani",
                 "Jumlah menjumlahkan baris posting saja",
                 "baris penerimaan mengulang bagian penjamin dari tagihan yang dibayarnya, dengan pembayaran dan saldonya."},
                {"PST-C", "PST-D", "Bayar tunai", "KPS"});
    expectTexts(print(DetailPrinter, "cetak-KartuPiutangPerusahaanDetail=1&tglAwal=2024-03-01&tglAkhir=2024-04-30"
                                     "&idPerusahaan=1&noPosting=PST-B&namaPrinted=Ani&view=false"),
                {"PST-B 1 PT Maju Jaya Posting Maret II 400.000,00", "Jumlah 400.000,00"}, {"PST-A", "PST-D"});
    // Requests for the detail must leave the card's printer untouched, though the two documents'
    // names begin alike.
    EXPECT_TRUE(printedTexts(CardPrinter).isEmpty());
}

TEST_F(CompanyReceivableCard, TheDetailPrintsEachReceiptOfOneNoteOnItsOwnRow)
{
    // A second transfer of PT Maju Jaya's share of spy1, in the same words as the first.
    givenRows(QStringLiteral("INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
                             " objectkelompoktransaksifk) VALUES ('sbm2b', 'spy1', '2024-04-03 09:00', 50000, 'Transfer April', 76)"));
    const QString detail = print(DetailPrinter, "cetak-KartuPiutangPerusahaanDetail=1&tglAwal=2024-03-01"
                                                "&tglAkhir=2024-03-31+23:59:59&idPerusahaan=&noPosting=&namaPrinted=Ani"
                                                "&view=false");
    // The row is given without its date, so one text matches both transfers. Rows merged by their
    // note would give a count of 1, or the doubled 1.000.000,00 that is ruled out below.
    const QString row = QStringLiteral("PST-A 1 PT Maju Jaya Transfer April 500.000,00 500.000,00 0,00");
    EXPECT_EQ(detail.count(row), 2) << detail.toStdString();
    // The totals are those of the test above, as another receipt adds a row but no posting.
    expectTexts(detail, {QStringLiteral("Jumlah 1.200.000,50 600.000,00 600.000,50")},
                {QStringLiteral("Transfer April 1.000.000,00")});
}

TEST_F(CompanyReceivableCard, TheRecapGivesEachCompanysBalanceOfEveryPostingInThePeriod)
{
    // PT Maju Jaya's 500.999,00 is 400.000,00 of PST-B, 99.999,00 of PST-C and 1.000,00 of PST-D;
    // PST-A is fully paid and adds nothing. In the second case that leaves the company at 0,00,
    // and it must still be listed. The heading names the month of the start date alone, so April
    // is absent even from a period that runs to its end.
    const struct {
        const char *query;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"cetak-RekapKartuPiutangPerusahaan=1&tglAwal=2024-03-01&tglAkhir=2024-04-30+23:59:59&idPerusahaan="
         "&noPosting=&namaPrinted=Ani&view=false",
         {"Periode : Maret 2024", "KPS - 1 PT Maju Jaya 500.999,00", "KPS - 2 PT Sehat Selalu 200.000,50",
          "Jumlah 700.999,50", "# TUJUH RATUS RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN KOMA LIMA PULUH RUPIAH #",
          "Dicetak oleh : Ani"},
         {"April"}},
        // An end date alone is that day's first instant: PST-C of 15 March 10:00 is left out.
        {"cetak-RekapKartuPiutangPerusahaan=1&tglAwal=2024-03-01&tglAkhir=2024-03-15&idPerusahaan="
         "&noPosting=&namaPrinted=Ani&view=false",
         {"KPS - 1 PT Maju Jaya 0,00", "KPS - 2 PT Sehat Selalu 200.000,50", "Jumlah 200.000,50"},
         {"99.999"}},
        {"cetak-RekapKartuPiutangPerusahaan=1&tglAwal=2024-03-01&tglAkhir=2024-04-30&idPerusahaan=2"
         "&noPosting=&namaPrinted=Ani&view=false",
         {"KPS - 2 PT Sehat Selalu 200.000,50", "Jumlah 200.000,50"},
         {"PT Maju Jaya"}},
        {"cetak-RekapKartuPiutangPerusahaan=1&tglAwal=2024-03-01&tglAkhir=2024-04-30&idPerusahaan="
         "&noPosting=PST-C&namaPrinted=Ani&view=false",
         {"KPS - 1 PT Maju Jaya 99.999,00"},
         {"PT Sehat Selalu"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        expectTexts(print(RecapPrinter, c.query), c.present, c.absent);
    }
}

TEST_F(CompanyReceivableCard, ARecapStartThatIsNoDateShowsTheBoxAndPrintsNothing)
{
    const QString box = QStringLiteral("[tolvane] 0 \"kemarin\" is not a date");
    // print still expects the usual Status here, so the refusal shows in two other places: no new
    // text under the recap's printer, and the message in the program's output, which quotes the
    // rejected word.
    EXPECT_TRUE(print(RecapPrinter, "cetak-RekapKartuPiutangPerusahaan=1&tglAwal=kemarin&tglAkhir=2024-04-30"
                                    "&idPerusahaan=&noPosting=&namaPrinted=Ani&view=false")
                    .isEmpty());
    EXPECT_TRUE(program.output().contains(box)) << program.output().toStdString();
}
