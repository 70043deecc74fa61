// The guarantor receipts by posting and by registration, asked for over HTTP as the
// receivables page asks and read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/TextExpectations.h"

namespace {

class GuarantorReceipts : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("guarantor_postings.sql")));
        usePrinterFolder(QStringLiteral("Kwitansi"));
        DocumentTest::SetUp();
    }

    // The receipts one request printed, each on one line, in the order printed.
    QStringList printAll(const QByteArray &query)
    {
        const qsizetype before = printedTexts(QStringLiteral("Kwitansi")).size();
        EXPECT_EQ(request("/printvb/Piutang?" + query).toStdString(), R"({"Status":"Cetak Kwitansi"})");
        QStringList printed = printedTexts(QStringLiteral("Kwitansi")).mid(before);
        for (QString &receipt : printed)
            receipt = oneLine(receipt);
        return printed;
    }

    // The receipt one request printed on one line; empty when none was printed.
    QString print(const QByteArray &query)
    {
        const QStringList printed = printAll(query);
        EXPECT_LE(printed.size(), 1);
        return printed.value(0);
    }
};

} // namespace

TEST_F(GuarantorReceipts, TotalTheVerifiedSharesOfEachCompanyOfAPostingWithTheSurcharge)
{
    const struct {
        const char *query;
        QList<QStringList> receipts;
        QStringList absent;
    } cases[] = {
        // Two shares of two guarantors, the first with two service lines: a receipt each,
        // in name order, of its own share; the unverified share counts for nothing.
        {"cetak-kwitansiPiutang=1&noPosting=PST-1&namaPrinted=Dewi+Lestari&view=false",
         {{"No. Posting : PST-1", "Sudah terima dari : PT MAJU JAYA", "Rp. 400.000,00", "Rp. 3.000,00",
           "Jumlah Rp. 403.000,00", "# EMPAT RATUS TIGA RIBU RUPIAH #", "Dicetak oleh : Dewi Lestari"},
          {"No. Posting : PST-1", "Sudah terima dari : PT SEHAT SELALU", "Rp. 640.000,50", "Rp. 3.000,00",
           "Jumlah Rp. 643.000,00", "# ENAM RATUS EMPAT PULUH TIGA RIBU RUPIAH #", "Dicetak oleh : Dewi Lestari"}},
         {"1.040.000", "1.046.000", "999,00"}},
        // A surcharge per company, of its own total: 3,000 on 900,001, none on 190,000.
        {"cetak-kwitansiPiutang=1&noPosting=PST-4&namaPrinted=ani&view=false",
         {{"Sudah terima dari : PT MAJU JAYA", "Rp. 900.001,00", "Rp. 3.000,00", "Jumlah Rp. 903.001,00",
           "# SEMBILAN RATUS TIGA RIBU SATU RUPIAH #"},
          {"Sudah terima dari : PT SEHAT SELALU", "Rp. 190.000,00", "Jumlah Rp. 190.000,00",
           "# SERATUS SEMBILAN PULUH RIBU RUPIAH #"}},
         {"1.090.001", "6.000"}},
        // Just below a million is still the middle tier; the grand total's half goes to the even neighbour.
        {"cetak-kwitansiPiutang=1&noPosting=pst-3&namaPrinted=ani&view=false",
         {{"No. Posting : PST-3", "PT MAJU JAYA", "Rp. 999.999,50", "Rp. 3.000,00", "Jumlah Rp. 1.003.000,00",
           "# SATU JUTA TIGA RIBU RUPIAH #"}},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QStringList receipts = printAll(c.query);
        ASSERT_EQ(receipts.size(), c.receipts.size());
        for (qsizetype i = 0; i < receipts.size(); ++i)
            expectTexts(receipts[i], c.receipts[i], c.absent);
    }
}

TEST_F(GuarantorReceipts, TotalTheCompanySharesOfEveryBillOfARegistration)
{
    const struct {
        const char *query;
        QStringList parts;
    } cases[] = {
        // Payer group 3; the registration's three bills, 400,000 + 999 + 999,999.50.
        {"cetak-kwitansiPiutangPasien=1&Noregistrasi=R-01&view=false",
         {"Sudah terima dari : PT MAJU JAYA", "Pasien : BUDI SANTOSO/ RM-01/ R-01",
          "Untuk pembayaran : BIAYA PERAWATAN RUANG MELATI", "Rp. 1.400.998,50", "Jumlah Rp. 1.400.998,00",
          "# SATU JUTA EMPAT RATUS RIBU SEMBILAN RATUS SEMBILAN PULUH DELAPAN RUPIAH #"}},
        // The share on the second bill, which has two service lines.
        {"cetak-kwitansiPiutangPasien=1&Noregistrasi=R-07&view=false",
         {"Sudah terima dari : PT SEHAT SELALU", "Pasien : ADI/ RM-03/ R-07", "Rp. 750.000,00",
          "Jumlah Rp. 750.000,00", "# TUJUH RATUS LIMA PULUH RIBU RUPIAH #"}},
        // Payer group 5.
        {"cetak-kwitansiPiutangPasien=1&Noregistrasi=R-02&view=false",
         {"PT SEHAT SELALU", "Rp. 640.000,50", "Jumlah Rp. 640.000,00", "# ENAM RATUS EMPAT PULUH RIBU RUPIAH #"}},
        // Two bills, the earlier in a room without a name, for a registration without a guarantor.
        {"cetak-kwitansiPiutangPasien=1&Noregistrasi=R-04&view=false",
         {"Sudah terima dari : -", "BIAYA PERAWATAN -", "Rp. 150.000,50", "Jumlah Rp. 150.000,00",
          "# SERATUS LIMA PULUH RIBU RUPIAH #"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        expectTexts(print(c.query), c.parts);
    }
}

TEST_F(GuarantorReceipts, PrintNothingWithoutAShareToReceive)
{
    for (const char *query : {
             // Only an unverified share, and a posting that does not exist.
             "cetak-kwitansiPiutang=1&noPosting=PST-2&namaPrinted=ani&view=false",
             "cetak-kwitansiPiutang=1&noPosting=PST-9&namaPrinted=ani&view=false",
             // A general patient, and a registration that does not exist.
             "cetak-kwitansiPiutangPasien=1&Noregistrasi=R-03&view=false",
             "cetak-kwitansiPiutangPasien=1&Noregistrasi=R-99&view=false",
         }) {
        SCOPED_TRACE(query);
        EXPECT_TRUE(print(query).isEmpty());
    }
}
