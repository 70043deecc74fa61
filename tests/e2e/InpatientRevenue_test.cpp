// The volume and revenue reports of registered patients' services, requested over HTTP
// like the web application does.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>

namespace {

// Sends report requests to the running program over HTTP and checks both the JSON status it
// answers and the text that reaches a printer folder or the preview. The fixture loads the rows
// and gives two printer keys a folder each, so a job sent to the wrong printer shows up as a file
// there. One test walks through five report keys that print; the other covers a malformed
// department and a view value that leads to a preview.
const QString InpatientRevenuePrintKey = QStringLiteral("LaporanPedapatan");
const QString LoadKey = QStringLiteral("LaporanPenerimaan");
// Starts with & because it is appended after the report key, which is the first parameter of each
// query.
const QByteArray InpatientRevenuePeriod = "&tglAwal=2019-05-01+00:00:00&tglAkhir=2019-05-31+23:59:59";

class InpatientRevenue : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("inpatient_revenue.sql")));
        usePrinterFolder(InpatientRevenuePrintKey);
        // The key the printer list comes up on names another printer: nothing goes there.
        usePrinterFolder(LoadKey);
        DocumentTest::SetUp();
    }

    // Each request's job alone in the report printer's folder.
    void clearPrinted() const
    {
        // Without this, jobs from earlier cases would add up and the check for exactly one text
        // would fail from the second case on.
        for (const QFileInfo &file : QDir(printerFolder(InpatientRevenuePrintKey)).entryInfoList(QDir::Files))
            QFile::remove(file.filePath());
    }
};

} // namespace

TEST_F(InpatientRevenue, EveryKeyPrintsOnTheReportPrinterAndAnswersItsStatus)
{
    const char *const Volume = R"({"Status":"Cetak Laporan Volume Kegiatan dan Pendapatan"})";
    const char *const PerKelas = R"({"Status":"Cetak Laporan Volume Kegiatan dan Pendapatan Per Kelas"})";
    // The status doesn't follow the title: the REKAPITULASI report answers PerKelas, while the one
    // titled PER KELAS answers Volume.
    const struct {
        QByteArray query;
        const char *answer;
        const char *title;
    } cases[] = {
        {"cetak-LaporanPendapatanInap=1" + InpatientRevenuePeriod + "&d=16&r=&k=&p=Dewi+Lestari&view=false", Volume,
         "LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT INAP"},
        {"cetak-LaporanPendapatan-perkelas=1" + InpatientRevenuePeriod + "&reg=REG-1%7CREG-2&d=&r=&c=&p=Dewi+Lestari&view=false",
         PerKelas, "RINCIAN PENDAPATAN HARIAN PER KELAS"},
        {"cetak-LaporanRekapPendapataninap=1" + InpatientRevenuePeriod + "&d=16&r=&p=Dewi+Lestari&view=false", PerKelas,
         "REKAPITULASI PENDAPATAN RAWAT INAP"},
        {"cetak-LaporanPendapatanksm=1" + InpatientRevenuePeriod + "&d=&r=&k=&ksm=&p=Dewi+Lestari&view=false", Volume,
         "LAPORAN VOLUME KEGIATAN DAN PENDAPATAN"},
        {"cetak-LaporanPendapatanInapPerKelas=1" + InpatientRevenuePeriod + "&d=&r=&k=&c=3&p=Dewi+Lestari&view=false", Volume,
         "LAPORAN VOLUME KEGIATAN DAN PENDAPATAN PER KELAS"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        clearPrinted();
        EXPECT_EQ(request("/printvb/laporanPelayanan?" + c.query), QByteArray(c.answer));
        const QStringList texts = printedTexts(InpatientRevenuePrintKey);
        // Must be an ASSERT, since texts.last() below needs a non-empty list.
        ASSERT_EQ(texts.size(), 1) << program.output().toStdString();
        const QStringList lines = linesOf(texts.last());
        // Compares whole lines, so the shorter title of the ksm report isn't satisfied by the one
        // ending in RAWAT INAP.
        EXPECT_TRUE(lines.contains(QLatin1String(c.title))) << texts.last().toStdString();
        EXPECT_TRUE(texts.last().contains(QStringLiteral("Dewi Lestari")));
    }
    // This folder isn't cleared between cases, so one check at the end covers all five requests.
    EXPECT_TRUE(printedTexts(LoadKey).isEmpty());
}

TEST_F(InpatientRevenue, ADepartmentThatIsNoNumberGivesTheBoxNoPageAndTheSameStatus)
{
    // Counted before the request, so that only what the request adds is measured.
    const qsizetype boxes = program.output().count(QStringLiteral("] 13 "));
    EXPECT_EQ(request("/printvb/laporanPelayanan?cetak-LaporanPendapatanInap=1" + InpatientRevenuePeriod
                      + "&d=rawat&r=&k=&p=Dewi&view=false"),
              QByteArray(R"({"Status":"Cetak Laporan Volume Kegiatan dan Pendapatan"})"));
    EXPECT_EQ(program.output().count(QStringLiteral("] 13 ")), boxes + 1) << program.output().toStdString();
    EXPECT_TRUE(printedTexts(InpatientRevenuePrintKey).isEmpty());

    // Any other view value than exactly "false" previews instead of printing.
    EXPECT_EQ(request("/printvb/laporanPelayanan?cetak-LaporanRekapPendapataninap=1" + InpatientRevenuePeriod + "&d=&r=&p=Dewi&view=False"),
              QByteArray(R"({"Status":"Cetak Laporan Volume Kegiatan dan Pendapatan Per Kelas"})"));
    EXPECT_TRUE(printedTexts(InpatientRevenuePrintKey).isEmpty());
    // Exactly one preview for both requests, so the failed one above opened none.
    EXPECT_EQ(previewTexts().size(), 1) << program.output().toStdString();
}
