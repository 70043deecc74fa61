// The cashier's daily cash-bank book and the attachment to the cash-bank count minutes, asked
// for over HTTP as the cashier's pages ask and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

namespace {

// Two runs of the book; runs of the minutes with a bank row, without one, with a NULL bank
// amount, and with two bank rows and no cash row; two runs of the attachment.
const char *const CashBankDocumentsFixture = R"(
INSERT INTO tempbukukasumum_t VALUES
  ('R1', 'BKM/2020/0001', '2020-05-04 08:00', '1.1.01', 'Kas Penerimaan', 'Setoran kasir pagi', 1250000.50, 0,
   3250000.50, 2000000, 2750000.50),
  ('R1', 'BKK/2020/0002', '2020-05-04 14:00', '1.1.02', 'Bank BRI', 'Setor ke bank', 0, 500000, 2750000.50,
   2000000, 2750000.50),
  ('R2', 'BKM/2020/0999', '2020-05-05 08:00', '1.1.01', 'Kas Lain', 'Penerimaan lain', 777000, 0, 777000, 0, 777000);
INSERT INTO temp_ba_kasbank_t VALUES
  ('M1', 'kas', 1000, 200, 1800, 1000.25, 1800.75), ('M1', 'bank', 3000000.50, 1000, 2999000.50, 150000, 3149000.50),
  ('M2', 'kas', 10, 20, 30, 40, 50),
  ('M3', 'kas', 1, 2, 3, 4, 5), ('M3', 'bank', NULL, 6, 7, 8, 9),
  ('M4', 'bank', 900, 900, 900, 900, 900), ('M4', 'bank', 100, 200, 300, 400, 500);
INSERT INTO temp_lampiranba_kasbank_t VALUES
  ('A1', 120, 45, 30, 18, 12, 25, 40, 16, 35, 22, 59750000, 150000000, 'Dua ratus sembilan juta rupiah'),
  ('A2', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 'Satu rupiah');
)";

// Both constants name a printer folder and the key its printed texts are read by. The attachment
// is printed under Minutes as well, so the two kinds of document share one list of texts.
const QString Book = QStringLiteral("LaporanPenerimaan");
const QString Minutes = QStringLiteral("LaporanPasienPulang");

class CashBankDocuments : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CashBankDocumentsFixture));
        usePrinterFolder(Book);
        usePrinterFolder(Minutes);
        DocumentTest::SetUp();
    }

    // The document one request printed under key, its blanks made one; empty when none was.
    QString print(const QString &key, const QByteArray &query, const char *answer)
    {
        // The count taken before the request is the index of the text it adds: the first book of a
        // test is read at 0, the second at 1. When nothing is printed, that index is past the end
        // and value() gives an empty string.
        const qsizetype before = printedTexts(key).size();
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), answer);
        return oneLine(printedTexts(key).value(before));
    }
};

const char *const BookAnswer = R"({"Status":"Cetak Laporan Harian Kas Bank","by":"ul@norwik"})";
const char *const AttachmentAnswer = R"({"Status":"Cetak Lampiran Berita Acara","by":"ul@norwik"})";

} // namespace

TEST_F(CashBankDocuments, TheBookListsTheLinesOfItsRunBetweenItsBalances)
{
    const QString book = print(Book, "cetak-laporan-harian-kasbank=R1&tglAwal=2020-05-01&tglAkhir=2020-05-31"
                                     "&view=false&user=Dewi+Lestari&judul=LAPORAN+KAS+HARIAN", BookAnswer);
    // Dates lose their time, and amounts take dots for thousands and a comma for cents: 1250000.50
    // is printed as 1.250.000,50. The balances are repeated in each row of the run and fit its
    // lines: 2.000.000,00 + 1.250.000,50 - 500.000,00 = 2.750.000,50.
    for (const char *part : {"LAPORAN KAS HARIAN", "Periode : 2020-05-01 s/d 2020-05-31", "Dicetak oleh : Dewi Lestari",
                             "Saldo Awal : 2.000.000,00",
                             "BKM/2020/0001 04/05/2020 1.1.01 Kas Penerimaan Setoran kasir pagi 1.250.000,50 0,00 3.250.000,50",
                             "BKK/2020/0002 04/05/2020 1.1.02 Bank BRI Setor ke bank 0,00 500.000,00 2.750.000,50",
                             "Saldo Akhir : 2.750.000,50"}) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(book.contains(oneLine(QString::fromUtf8(part)))) << book.toStdString();
    }
    // A line of run R2, which must stay out of the book of R1.
    EXPECT_FALSE(book.contains(QStringLiteral("BKM/2020/0999"))) << book.toStdString();

    // The period exactly as sent, whatever it looks like; a run without lines.
    const QString empty = print(Book, "cetak-laporan-harian-kasbank=R9&tglAwal=1+Mei+2020+00:00&tglAkhir=x"
                                      "&view=false&user=&judul=KAS", BookAnswer);
    // The plus signs of the query are blanks once decoded. This check and the next also prove that
    // a book was printed; without them the last would pass on an empty text.
    EXPECT_TRUE(empty.contains(oneLine(QStringLiteral("Periode : 1 Mei 2020 00:00 s/d x")))) << empty.toStdString();
    EXPECT_TRUE(empty.contains(QStringLiteral("KAS"))) << empty.toStdString();
    EXPECT_FALSE(empty.contains(QStringLiteral("BKM/"))) << empty.toStdString();
}

TEST_F(CashBankDocuments, TheMinutesShowTheRunsCashAndBankUnderTheCountsDayDateAndTime)
{
    // The figures are not in the order of the fixture's columns: the opening balance is fourth
    // there and first here, so M1's cash 1000, 200, 1800, 1000.25, 1800.75 is expected as
    // 1.000,25, 1.000,00, 200,00, 1.800,00, 1.800,75. A missing bank row (M2) and a NULL amount
    // (M3's receipts) print as 0,00, but a missing cash row (M4) leaves blanks.
    const struct {
        const char *run;
        QStringList cash;
        QStringList bank; // opening, receipts, expenditures, total, closing
    } cases[] = {
        {"M1", {"1.000,25", "1.000,00", "200,00", "1.800,00", "1.800,75"},
         {"150.000,00", "3.000.000,50", "1.000,00", "2.999.000,50", "3.149.000,50"}},
        {"M2", {"40,00", "10,00", "20,00", "30,00", "50,00"}, {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"M3", {"4,00", "1,00", "2,00", "3,00", "5,00"}, {"8,00", "0,00", "6,00", "7,00", "9,00"}},
        // No cash row; of two bank rows the first in column order.
        {"M4", {"", "", "", "", ""}, {"400,00", "100,00", "200,00", "300,00", "500,00"}},
    };
    const QStringList labels{"Saldo Awal", "Penerimaan", "Pengeluaran", "Jumlah", "Saldo Akhir"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.run);
        const QString minutes = print(Minutes,
                                      QByteArray("cetak-berita-acara-kasbank=Senin&tgl=4+Mei+2020&jam=15.30&id=")
                                          + c.run + "&view=false",
                                      BookAnswer);
        EXPECT_TRUE(minutes.contains(QStringLiteral("Hari : Senin Tanggal : 4 Mei 2020 Jam : 15.30")))
            << minutes.toStdString();
        for (qsizetype i = 0; i < labels.size(); ++i) {
            // Cash and bank stand side by side, so a label comes twice in a row. M4's empty cash
            // would leave a blank at the end; trimmed, it joins to "Saldo Awal: Rp Saldo Awal: Rp
            // 400,00" with single blanks, as print() returns the text.
            const QString cash = oneLine(labels[i] + QStringLiteral(": Rp ") + c.cash[i]).trimmed();
            const QString bank = oneLine(labels[i] + QStringLiteral(": Rp ") + c.bank[i]);
            EXPECT_TRUE(minutes.contains(cash + QLatin1Char(' ') + bank.trimmed())) << minutes.toStdString();
        }
        // Only M4's other bank row holds 900,00. It was inserted first, so the order of insertion
        // must not decide which row is printed.
        EXPECT_FALSE(minutes.contains(QStringLiteral("900,00"))) << minutes.toStdString();
    }
}

TEST_F(CashBankDocuments, TheAttachmentCountsItsRunsCashByDenomination)
{
    const QString attachment = print(Minutes, "cetak-lampiran-berita-acara-kasbank=A1&view=false", AttachmentAnswer);
    // A denomination is followed by its count, not by their product, and the counts run in the
    // order of the fixture's columns, from 120 to 22. The words after Terbilang are the text
    // stored in row A1.
    for (const char *part : {"Rp 100.000 120", "Rp 50.000 45", "Rp 20.000 30", "Rp 10.000 18", "Rp 5.000 12",
                             "Rp 2.000 25", "Rp 1.000 40", "Rp 500 16", "Rp 200 35", "Rp 100 22",
                             "Saldo Bank BRI : 59.750.000,00", "Deposito Bank : 150.000.000,00",
                             "Terbilang : Dua ratus sembilan juta rupiah"}) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(attachment.contains(oneLine(QString::fromUtf8(part)))) << attachment.toStdString();
    }
    EXPECT_FALSE(attachment.contains(QStringLiteral("Satu rupiah")));

    // No row belongs to run A9: the form is still printed with its heading, but without the amount
    // in words.
    const QString unknown = print(Minutes, "cetak-lampiran-berita-acara-kasbank=A9&view=false", AttachmentAnswer);
    EXPECT_TRUE(unknown.contains(QStringLiteral("LAMPIRAN BERITA ACARA"))) << unknown.toStdString();
    EXPECT_FALSE(unknown.contains(QStringLiteral("Terbilang"))) << unknown.toStdString();
}

TEST_F(CashBankDocuments, AnyViewButFalsePreviewsAndPrintsNothing)
{
    // The value is compared with its case: False is previewed just as an empty value is.
    const struct {
        QString key;
        QByteArray query;
        const char *answer;
    } cases[] = {
        {Book, "cetak-laporan-harian-kasbank=R1&tglAwal=a&tglAkhir=b&view=False&user=u&judul=j", BookAnswer},
        {Book, "cetak-laporan-harian-kasbank=R1&tglAwal=a&tglAkhir=b&view=&user=u&judul=j", BookAnswer},
        {Minutes, "cetak-lampiran-berita-acara-kasbank=A1&view=False", AttachmentAnswer},
        {Minutes, "cetak-berita-acara-kasbank=Senin&tgl=1&jam=2&id=M1&view=False", BookAnswer},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        // Previews add up over the cases, so each case is measured against the count just before
        // it.
        const qsizetype previews = previewTexts().size();
        // print() still checks the answer, which is the same as for a printed document; its text
        // is empty because the list under the key did not grow.
        EXPECT_TRUE(print(c.key, c.query, c.answer).isEmpty());
        EXPECT_GT(previewTexts().size(), previews);
    }
}
