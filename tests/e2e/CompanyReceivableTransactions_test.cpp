// The company receivable transactions report, asked for over HTTP as the receivables page
// asks and read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/TextExpectations.h"

namespace {

const QString CompanyReceivableTransactionsPrinter = QStringLiteral("LaporanPembayaranPiutangPerusahaan");

class CompanyReceivableTransactions : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("company_receivables.sql")));
        usePrinterFolder(CompanyReceivableTransactionsPrinter);
        usePrinterFolder(QStringLiteral("LaporanPenerimaan"));
        DocumentTest::SetUp();
    }

    // The report one request printed; empty when none was printed.
    QString print(const QByteArray &values)
    {
        const qsizetype before = printedTexts(CompanyReceivableTransactionsPrinter).size();
        EXPECT_EQ(request("/printvb/Piutang?cetak-transaksipiutangperusahaan=1&" + values).toStdString(),
                  R"({"Status":"Cetak Transaksi Piutang Perusahaan"})");
        return printedTexts(CompanyReceivableTransactionsPrinter).value(before);
    }
};

} // namespace

TEST_F(CompanyReceivableTransactions, ListTheSharesPostedInThePeriodWithTheirBalances)
{
    const struct {
        const char *filters;
        QStringList lines;
        QStringList absent;
        QStringList totals;
        const char *words;
    } cases[] = {
        // Every group and guarantor: a share posted on two lines once, an unpaid share owing
        // the whole of it, two equal shares of one registration both.
        {"KelompokPasien=&idPerusahaan=",
         {"PST-A 10-03-2024 09:00 R-01 01/03/2024 Asuransi PT Maju Jaya Dewi Lestari 500.000,00 500.000,00 0,00",
          "PST-A 10-03-2024 09:00 R-02 05/03/2024 Perusahaan PT Sehat Selalu Dewi Lestari 300.000,50 100.000,00 200.000,50",
          "PST-B 20-03-2024 10:00 R-03 06/03/2024 Perusahaan PT Maju Jaya Dewi Lestari 200.000,00 0,00 200.000,00"},
         {"PST-C", "PST-D", "99.999"},
         {"Jumlah 1.200.000,50 600.000,00 600.000,50"},
         "# ENAM RATUS RIBU RUPIAH #"},
        {"KelompokPasien=5&idPerusahaan=", {"R-02", "R-03"}, {"R-01"}, {"Jumlah 700.000,50 100.000,00 600.000,50"},
         "# ENAM RATUS RIBU RUPIAH #"},
        {"KelompokPasien=&idPerusahaan=1", {"R-01", "R-03"}, {"R-02"}, {"Jumlah 900.000,00 500.000,00 400.000,00"},
         "# EMPAT RATUS RIBU RUPIAH #"},
        {"KelompokPasien=5&idPerusahaan=1", {"R-03"}, {"R-01", "R-02"}, {"Jumlah 400.000,00 0,00 400.000,00"},
         "# EMPAT RATUS RIBU RUPIAH #"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filters);
        const QString report =
            print(QByteArray("tglAwal=2024-03-01+00:00:00&tglAkhir=2024-03-31+23:59:59&") + c.filters +
                  "&namaPrinted=Ani+Suryani&view=false");
        const QString line = oneLine(report);
        expectTexts(line, c.totals + QStringList{QString::fromLatin1(c.words), "Periode : 2024-03-01 00:00:00 s/d 2024-03-31 23:59:59",
                                                 "Dicetak oleh : Ani Suryani"},
                    c.absent);
        for (const QString &row : c.lines)
            EXPECT_TRUE(line.contains(row)) << row.toStdString() << "\n" << report.toStdString();
    }
    // Two equal unpaid shares of one registration are two lines.
    EXPECT_EQ(oneLine(print("tglAwal=2024-03-01&tglAkhir=2024-03-31&KelompokPasien=&idPerusahaan=&namaPrinted=&view=false"))
                  .count(QStringLiteral("R-03")),
              2);
}

TEST_F(CompanyReceivableTransactions, AnEmptyPeriodHasNoLinesAndNoBalance)
{
    const QString report =
        oneLine(print("tglAwal=2023-01-01&tglAkhir=2023-12-31&KelompokPasien=&idPerusahaan=&namaPrinted=&view=false"));
    expectTexts(report, {"Periode : 2023-01-01 s/d 2023-12-31", "# NOL RUPIAH #"}, {"PST-"});
    // Only "false" prints: any other view is a preview, which the program without a screen writes apart.
    EXPECT_TRUE(print("tglAwal=2024-03-01&tglAkhir=2024-03-31&KelompokPasien=&idPerusahaan=&namaPrinted=&view=False")
                    .isEmpty());
    EXPECT_TRUE(printedTexts(QStringLiteral("LaporanPenerimaan")).isEmpty());
}
