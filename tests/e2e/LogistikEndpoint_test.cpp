// The logistics endpoint over HTTP: the medicine labels it sends, which are the dispensing
// counter's own, and the pharmacy's return receipt it prints.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>

namespace {

// Checks the logistics endpoint against the dispensing counter's and reads back a return receipt.
// The label test first asks the counter for one copy of a prescription and keeps those files as
// the reference, then asks logistics for the same prescription in varying copies. takeLabels()
// empties the folder as it reads, which keeps the two endpoints' files and the successive requests
// apart.
const char *const LogistikEndpointUl = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";
const QString LabelKey = QStringLiteral("CetakLabelEtiket");
const QString ReceiptKey = QStringLiteral("CetakResep");

// A return of two items against prescription sr1 of the label fixture.
const char *const Returns = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (23, 'Rina Apriyani');
INSERT INTO ruangan_m (id, namaruangan) VALUES (41, 'Gudang Farmasi');
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (2, 'Non Racikan');
INSERT INTO strukretur_t (norec, noretur, tglretur, strukresepfk, objectpegawaifk, objectruanganfk) VALUES
  ('srt1', 'RET2312000007', '2023-12-16 09:10', 'sr1', 23, 41);
INSERT INTO pelayananpasienretur_t (norec, strukreturfk, produkfk, jeniskemasanfk, rke, jumlah, hargasatuan) VALUES
  ('ppr-2', 'srt1', 602, 2, 2, 3, 1500), ('ppr-1', 'srt1', 601, 2, 1, 4, 500);
)";

class LogistikEndpoint : public DocumentTest {
protected:
    void SetUp() override
    {
        // The shared rows go in first, since the return added next refers to prescription sr1
        // among them.
        givenRows(sharedFixture("etiket.sql"));
        givenRows(QString::fromUtf8(Returns));
        usePrinterFolder(LabelKey);
        usePrinterFolder(ReceiptKey);
        DocumentTest::SetUp();
    }

    // The label files written since the last call, in the order they were written.
    QList<QByteArray> takeLabels()
    {
        QList<QByteArray> labels;
        const QDir folder(printerFolder(LabelKey));
        // Name order stands for the order of writing, so it holds only while the file names sort
        // that way.
        for (const QFileInfo &file : folder.entryInfoList({"*.prn"}, QDir::Files, QDir::Name)) {
            QFile content(file.filePath());
            EXPECT_TRUE(content.open(QIODevice::ReadOnly));
            labels << content.readAll();
            content.close();
            QFile::remove(file.filePath());
        }
        return labels;
    }
};

} // namespace

TEST_F(LogistikEndpoint, SendsTheDispensingCountersLabelsInTheRequestedCopies)
{
    EXPECT_EQ(request("/printvb/farmasiApotik?cetak-label-etiket=K2&norec=sr1&copies=1").toStdString(), LogistikEndpointUl);
    const QList<QByteArray> counter = takeLabels();
    // The comparison below reads the reference at positions 0 to 2, so the test cannot go on with
    // fewer than three labels.
    ASSERT_EQ(counter.size(), 3);

    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. 32768 and -32769 are the first
    // values outside the 16-bit range on either side and send nothing.
    const struct {
        const char *copies;
        int each;
    } cases[] = {
        {"1", 1}, {"3", 3}, {"2.5", 2}, {"3.5", 4}, {"+2", 2}, {"-2", 0}, {"0", 0},
        {"dua", 0}, {"", 0}, {"32768", 0}, {"-32769", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.copies);
        EXPECT_EQ(request(QByteArray("/printvb/logistik?cetak-label-etiket=x&norec=sr1&jumlah=") + c.copies).toStdString(),
                  LogistikEndpointUl);
        const QList<QByteArray> labels = takeLabels();
        // Dividing a label's position by the copies gives its line: with 3 copies, labels 3 to 5
        // belong to counter[1]. With 0 copies this check demands an empty list, so the loop does
        // not run and never divides by zero.
        ASSERT_EQ(labels.size(), 3 * c.each);
        // Every copy of a line before the next line, each label byte for byte the counter's.
        for (qsizetype label = 0; label < labels.size(); ++label)
            EXPECT_EQ(labels[label], counter[label / c.each]) << label;
    }
}

TEST_F(LogistikEndpoint, PrintsThePharmacysReturnReceipt)
{
    EXPECT_EQ(request("/printvb/logistik?cetak-struk-retur=x&nores=srt1&view=false&user=Rina+Apriyani").toStdString(), LogistikEndpointUl);
    const QStringList printed = printedTexts(ReceiptKey);
    ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
    const QString receipt = oneLine(printed.first());
    for (const char *text : {"RET2312000007", "Paracetamol 500 mg", "Amoxicillin", "Rina Apriyani"})
        EXPECT_TRUE(receipt.contains(QLatin1String(text))) << text << "\n" << receipt.toStdString();
    // The return's rows are inserted with rke 2 ahead of rke 1. A missing text has index -1, which
    // could satisfy this comparison by itself, so the contains checks above are needed as well.
    EXPECT_LT(receipt.indexOf("Paracetamol"), receipt.indexOf("Amoxicillin"));
}
