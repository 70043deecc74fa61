// The guarantor billing letters and the billing report, asked for over HTTP as the
// receivables page asks and read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/TextExpectations.h"

#include "printing/engine/DateFormat.h"

#include <QDateTime>

namespace {

// The exact JSON body the endpoint answers. Both kinds of letter answer with Surat. The same body
// comes back when no letter is printed, so the answer alone never shows that a page exists; the
// tests look at the printed texts for that.
const char *const Surat = R"({"Status":"Cetak Surat Tagihan Penjamin"})";
const char *const Tagihan = R"({"Status":"Cetak Laporan Tagihan Penjamin"})";

// Each test sends a query to /printvb/Piutang through printAll or print, which check the JSON
// answer and hand back the text of the PDFs that this request added to the printer folder. The
// expected amounts rest on the shared posting fixture, so changing a share there moves totals,
// surcharges and the amounts in words here.
class GuarantorBilling : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("guarantor_postings.sql")));
        usePrinterFolder(QStringLiteral("LaporanTagihanPenjamin"));
        // The letters' date line begins with this place; BothLettersAreDatedAtTheHospitalsPlace
        // looks for the same name.
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Wenhaven"));
        DocumentTest::SetUp();
    }

    // The texts one request printed, in the order printed.
    QStringList printAll(const QByteArray &query, const char *answer)
    {
        // Printed files pile up in the folder while a test runs through its cases, so the count
        // taken before the request marks where its own output starts. With three texts already
        // there and two new ones, mid(3) returns just the two.
        const qsizetype before = printedTexts(QStringLiteral("LaporanTagihanPenjamin")).size();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns a list.
        EXPECT_EQ(request("/printvb/Piutang?" + query).toStdString(), answer);
        return printedTexts(QStringLiteral("LaporanTagihanPenjamin")).mid(before);
    }

    // The text one request printed; empty when none was printed.
    QString print(const QByteArray &query, const char *answer)
    {
        // More than one text fails the test here, while none is allowed: value(0) on an empty list
        // gives an empty string, which the callers check with isEmpty().
        const QStringList printed = printAll(query, answer);
        EXPECT_LE(printed.size(), 1);
        return printed.value(0);
    }
};

} // namespace

// The surcharge is added to each company's own total before rounding to whole rupiah, and a half
// goes to the even neighbour: 640,000.50 + 3,000 = 643,000.50 becomes 643,000, but 999,999.50 +
// 3,000 = 1,002,999.50 becomes 1,003,000. The total of 190,000 gets no surcharge. The lower-case
// pst-3 must still find its posting.
TEST_F(GuarantorBilling, TheLetterByPostingBillsEachCompanyItsOwnSharesWithTheSurcharge)
{
    const struct {
        const char *query;
        QList<QStringList> letters;
    } cases[] = {
        // Two companies' shares under one posting: a letter each, in name order.
        {"cetak-LaporanTagihanPenjaminSurat=1&noPosting=PST-1&namaPrinted=Dewi+Lestari&view=false",
         {{"Pimpinan PT MAJU JAYA", "Total tagihan penjamin : Rp. 400.000,00",
           "Biaya administrasi penagihan : Rp. 3.000,00", "Jumlah tagihan : Rp. 403.000,00",
           "Terbilang : # EMPAT RATUS TIGA RIBU RUPIAH #"},
          {"Pimpinan PT SEHAT SELALU", "Total tagihan penjamin : Rp. 640.000,50",
           "Biaya administrasi penagihan : Rp. 3.000,00", "Jumlah tagihan : Rp. 643.000,00",
           "Terbilang : # ENAM RATUS EMPAT PULUH TIGA RIBU RUPIAH #"}}},
        // Each company's surcharge is the tier of its own total.
        {"cetak-LaporanTagihanPenjaminSurat=1&noPosting=PST-4&namaPrinted=&view=false",
         {{"Pimpinan PT MAJU JAYA", "Total tagihan penjamin : Rp. 900.001,00",
           "Biaya administrasi penagihan : Rp. 3.000,00", "Jumlah tagihan : Rp. 903.001,00"},
          {"Pimpinan PT SEHAT SELALU", "Total tagihan penjamin : Rp. 190.000,00",
           "Biaya administrasi penagihan : Rp. 0,00", "Jumlah tagihan : Rp. 190.000,00"}}},
        {"cetak-LaporanTagihanPenjaminSurat=1&noPosting=pst-3&namaPrinted=&view=false",
         {{"Pimpinan PT MAJU JAYA", "Rp. 999.999,50", "Rp. 3.000,00", "Jumlah tagihan : Rp. 1.003.000,00"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QStringList letters = printAll(c.query, Surat);
        // Must stop the test on a mismatch, since the loop below uses the same index for both
        // lists and would read past the end of the shorter one.
        ASSERT_EQ(letters.size(), c.letters.size());
        for (qsizetype i = 0; i < letters.size(); ++i) {
            expectTexts(oneLine(letters[i]), c.letters[i]);
            // The letter names no printing user, and no other company.
            EXPECT_FALSE(letters[i].contains(QStringLiteral("Dewi Lestari")));
            // Exactly one addressee per letter shows that the companies of one posting are not
            // merged into a single letter.
            EXPECT_EQ(oneLine(letters[i]).count(QStringLiteral("Pimpinan PT")), 1);
        }
    }
    // Two ways to have nothing to bill: a posting whose shares are not verified, and a number that
    // matches no posting. Both still get the normal answer.
    for (const char *query : {"cetak-LaporanTagihanPenjaminSurat=1&noPosting=PST-2&namaPrinted=ani&view=false",
                              "cetak-LaporanTagihanPenjaminSurat=1&noPosting=PST-9&namaPrinted=ani&view=false"}) {
        SCOPED_TRACE(query);
        EXPECT_TRUE(print(query, Surat).isEmpty());
    }
}

// No surcharge here, unlike the letter by posting: 1,400,998.50 is only rounded, to the even
// 1,400,998, and 640,000.50 becomes 640,000 rather than 643,000. A registration without a
// guarantor is still billed, with a dash for the addressee.
TEST_F(GuarantorBilling, TheLetterByRegistrationBillsTheSharesOfAllItsBills)
{
    const struct {
        const char *query;
        QStringList parts;
    } cases[] = {
        // Three bills: 400,000 + 999 + 999,999.50, the half to the even neighbour.
        {"cetak-LaporanTagihanSuratPasien=1&Noregistrasi=R-01&view=false",
         {"Pimpinan PT MAJU JAYA", "No. Rekam Medis : RM-01", "Nama Pasien : BUDI SANTOSO", "No. Registrasi : R-01",
          "Tagihan penjamin : Rp. 1.400.998,50", "Jumlah tagihan : Rp. 1.400.998,00",
          "# SATU JUTA EMPAT RATUS RIBU SEMBILAN RATUS SEMBILAN PULUH DELAPAN RUPIAH #"}},
        {"cetak-LaporanTagihanSuratPasien=1&Noregistrasi=R-02&view=false",
         {"Pimpinan PT SEHAT SELALU", "Nama Pasien : SRI WAHYUNI", "Tagihan penjamin : Rp. 640.000,50",
          "Jumlah tagihan : Rp. 640.000,00"}},
        {"cetak-LaporanTagihanSuratPasien=1&Noregistrasi=R-04&view=false",
         {"Pimpinan -", "Tagihan penjamin : Rp. 150.000,50", "Jumlah tagihan : Rp. 150.000,00"}},
        // The share is on the second bill, of two service lines.
        {"cetak-LaporanTagihanSuratPasien=1&Noregistrasi=R-07&view=false",
         {"Pimpinan PT SEHAT SELALU", "Tagihan penjamin : Rp. 750.000,00", "Jumlah tagihan : Rp. 750.000,00",
          "# TUJUH RATUS LIMA PULUH RIBU RUPIAH #"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        // If nothing was printed, the text is empty and the expected parts are reported as
        // missing.
        expectTexts(oneLine(print(c.query, Surat)), c.parts);
    }
    for (const char *query : {"cetak-LaporanTagihanSuratPasien=1&Noregistrasi=R-03&view=false",
                              "cetak-LaporanTagihanSuratPasien=1&Noregistrasi=R-99&view=false"}) {
        SCOPED_TRACE(query);
        EXPECT_TRUE(print(query, Surat).isEmpty());
    }
}

TEST_F(GuarantorBilling, TheReportListsEveryServiceLineUnderItsCategory)
{
    const QString report = print("cetak-LaporanTagihanPenjamin=1&noPosting=PST-1&namaPrinted=Dewi+Lestari&view=false",
                                 Tagihan);
    // The lines are kept apart for the checks on what stands together in a row; oneLine serves the
    // checks on texts that may be wrapped.
    const QStringList lines = linesOf(report);
    expectTexts(oneLine(report),
                {"Dicetak oleh : Dewi Lestari", "No. Posting : PST-1 Periode : 01-03-2024 s.d. 02-03-2024"});
    // A line per service line as the database holds it, the two alike infusions both, with
    // the guarantor under the patient's name; the unverified bill's none. Each bill's amounts
    // stand once, under its last line, so that their columns add up to the totals as printed.
    const struct {
        // Texts that must all stand on one printed line. The first bill adds up as 150,000 + 2 x
        // 125,000 = 400,000, the second as 25,000 + 15,000 + 600,000.50 = 640,000.50.
        QStringList parts;
        const char *guarantor;
    } rows[] = {
        {{"Ruang Melati", "rm-01", "01/03/2024", "R-01", "budi santoso", "150.000,00"}, "pt maju jaya"},
        {{"Tagihan dan bagian penjamin", "400.000,00", "400.000,00"}, nullptr},
        {{"rm-02", "02/03/2024", "R-02", "sri wahyuni", "25.000,00"}, "pt sehat selalu"},
        {{"rm-02", "15.000,00"}, "pt sehat selalu"},
        {{"rm-02", "600.000,50"}, "pt sehat selalu"},
        {{"Tagihan dan bagian penjamin", "640.000,50", "640.000,50"}, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.parts.join(u' ').toStdString());
        const QString line = lineWith(lines, row.parts);
        EXPECT_FALSE(line.isEmpty()) << report.toStdString();
        // The guarantor is expected on the line right after the service line. Bill total rows
        // carry a null guarantor and are skipped, and a row that was not found has no position to
        // count from.
        if (row.guarantor && !line.isEmpty())
            EXPECT_EQ(lines.value(lines.indexOf(line) + 1).trimmed(), QLatin1String(row.guarantor)) << report.toStdString();
    }
    // The two alike infusions must not be collapsed into one line, as a grouping or DISTINCT in
    // the query would do.
    EXPECT_EQ(report.count(QStringLiteral("125.000,00")), 2) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("999,00")));
    // The categories' totals, each bill's amounts once, then the shares' total, surcharge and grand total.
    EXPECT_FALSE(lineWith(lines, {"Jumlah", "25.000,00", "15.000,00", "150.000,00", "250.000,00", "600.000,50",
                                  "1.040.000,50", "1.040.000,50"})
                     .isEmpty())
        << report.toStdString();
    // The surcharge is the sum of what the two companies' letters add, 3,000 + 3,000. The grand
    // total of 1,046,000.50 then rounds to the even 1,046,000.
    expectTexts(oneLine(report), {"Total tagihan penjamin Rp. 1.040.000,50", "Biaya administrasi penagihan Rp. 6.000,00",
                         "Jumlah tagihan Rp. 1.046.000,00", "# SATU JUTA EMPAT PULUH ENAM RIBU RUPIAH #"});
}

TEST_F(GuarantorBilling, EveryPageOfTheReportNamesItsPostingAndPeriod)
{
    // Eighty more service lines on one bill push the report past its first page. Each gets its own
    // key and its own price, from 1,001 to 1,080.
    givenRows(QStringLiteral("INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, strukfk)"
                             " SELECT 'many' || n, 'ap1', 501, 1, 1000 + n, 'sp1' FROM generate_series(1, 80) n"));
    const QStringList pages = pagesOf(
        printAll("cetak-LaporanTagihanPenjamin=1&noPosting=PST-1&namaPrinted=ani&view=false", Tagihan));
    // With a single page the loop would prove nothing about the pages that follow.
    ASSERT_GT(pages.size(), 1);
    for (const QString &page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("No. Posting : PST-1 Periode : 01-03-2024 s.d. 02-03-2024")))
            << page.toStdString();
}

TEST_F(GuarantorBilling, TheReportBillsTheSurchargesTheCompaniesLettersBill)
{
    // 900,001 of one company (3,000) and 190,000 of another (none): the posting's total
    // would reach the top tier, but no company's letter or receipt adds 6,000.
    const QString report = print("cetak-LaporanTagihanPenjamin=1&noPosting=PST-4&namaPrinted=ani&view=false", Tagihan);
    // 900,001 + 190,000 + 3,000 = 1,093,001, so nothing is left to round.
    expectTexts(oneLine(report), {"Total tagihan penjamin Rp. 1.090.001,00", "Biaya administrasi penagihan Rp. 3.000,00",
                                  "Jumlah tagihan Rp. 1.093.001,00",
                                  "# SATU JUTA SEMBILAN PULUH TIGA RIBU SATU RUPIAH #"});
}

TEST_F(GuarantorBilling, TheReportOfAPostingWithoutVerifiedSharesHasNoLinesAndNoAmount)
{
    // Unlike the letter, the report is printed even when the posting has no verified share, with
    // zero totals that are also spelled out.
    const QString report = print("cetak-LaporanTagihanPenjamin=1&noPosting=PST-2&namaPrinted=ani&view=false", Tagihan);
    expectTexts(oneLine(report), {"LAPORAN TAGIHAN PENJAMIN", "Total tagihan penjamin Rp. 0,00",
                         "Biaya administrasi penagihan Rp. 0,00", "Jumlah tagihan Rp. 0,00", "# NOL RUPIAH #"});
    // The report's service lines show the record number in lower case, so this prefix would turn
    // up if a patient were listed.
    EXPECT_FALSE(report.contains(QStringLiteral("rm-0")));
}

TEST_F(GuarantorBilling, BothLettersAreDatedAtTheHospitalsPlace)
{
    // The closing words belong to the expected text because oneLine puts them straight after the
    // date, which ties the date to the signature block.
    const QString dated = QStringLiteral("Wenhaven, ")
                          + DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMMM yyyy"))
                          + QStringLiteral(" Hormat kami,");
    for (const char *query : {"cetak-LaporanTagihanPenjaminSurat=1&noPosting=PST-1&namaPrinted=&view=false",
                              "cetak-LaporanTagihanSuratPasien=1&Noregistrasi=R-01&view=false"}) {
        SCOPED_TRACE(query);
        const QStringList letters = printAll(query, Surat);
        // Without a letter the loop below would pass without checking anything.
        ASSERT_FALSE(letters.isEmpty());
        for (const QString &letter : letters)
            EXPECT_TRUE(oneLine(letter).contains(dated)) << oneLine(letter).toStdString();
    }
}
