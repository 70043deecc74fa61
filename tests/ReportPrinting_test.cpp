#include "data/ProgramPaths.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/output/HeadlessPreview.h"
#include "printing/output/PlainTextPrinter.h"
#include "printing/output/RawPrintJob.h"
#include "printing/output/ReportPrintJob.h"
#include "printing/output/ReportPrinters.h"
#include "printing/shell/ReportPreview.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfPages.h"
#include "text/Failure.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

std::unique_ptr<ReportDesigner> salesReport()
{
    RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    auto report = ReportDesigner::fromFile(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/groups.json");
    QList<QVariantList> rows;
    for (int line = 1; line <= 12; ++line)
        rows << QVariantList{line <= 6 ? "Anggrek" : "Bougenvil", QStringLiteral("Produk %1").arg(line), 1000.0 * line};
    report->Database().setRows(ReportRows({"ruangan", "produk", "harga"}, rows));
    return report;
}

// The page number each page shows in its header ("KEPALA ... N dari M").
QList<int> pageNumbersOf(const QStringList &pages)
{
    QList<int> numbers;
    for (const QString &page : pages) {
        const QString header = page.section('\n', 0, 5).section("KEPALA", 1).section("dari", 0, 0);
        numbers << header.trimmed().toInt();
    }
    return numbers;
}

QStringList reportPrintingPdfsIn(const QString &folder)
{
    return QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

TEST(ReportPrinting, FilePrinterWritesEachJobAsItsOwnPdf)
{
    QTemporaryDir folder;
    auto report = salesReport();
    report->SelectPrinter("winspool", "file:" + folder.path() + "/out", "Ne00:");
    ReportPrintJob::PrintOut(*report, false);
    ReportPrintJob::PrintOut(*report, false);
    const QStringList files = reportPrintingPdfsIn(folder.path() + "/out");
    ASSERT_EQ(files.size(), 2);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QStringList pages = pdfPages(folder.path() + "/out/" + file);
        ASSERT_GE(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains("LAPORAN"));
        EXPECT_TRUE(pages.join("").contains("Produk 12"));
        EXPECT_TRUE(pages.last().contains("78.000"));
        EXPECT_EQ(pageNumbersOf(pages).first(), 1);
    }
}

TEST(ReportPrinting, CopiesAndPageRanges)
{
    const struct {
        int copies;
        bool collate;
        int first;
        int last;
        QList<int> pages;
    } cases[] = {
        {2, true, 1, 1, {1, 1}},
        {1, true, 2, 3, {2, 3}},
        {2, true, 1, 2, {1, 2, 1, 2}},
        {2, false, 1, 2, {1, 1, 2, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << " copies of " << c.first << "-" << c.last << " collate " << c.collate);
        QTemporaryDir folder;
        auto report = salesReport();
        report->SelectPrinter("file:" + folder.path());
        ReportPrintJob::PrintOut(*report, false, c.copies, c.collate, c.first, c.last);
        const QStringList files = reportPrintingPdfsIn(folder.path());
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(pageNumbersOf(pdfPages(folder.filePath(files[0]))), c.pages);
    }
}

TEST(ReportPrinting, AMissingPrinterFailsBeforeAnythingIsLaidOut)
{
    for (const QString &name : {QString(), QStringLiteral("Printer Yang Tidak Ada"), QStringLiteral("file:")}) {
        SCOPED_TRACE(name.toStdString());
        auto report = salesReport();
        int formatted = 0;
        report->Sections().Item("Rincian").onFormat([&] { ++formatted; });
        report->SelectPrinter("winspool", name, "Ne00:");
        try {
            ReportPrintJob::PrintOut(*report, false);
            ADD_FAILURE() << "printed";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.description().contains(name)) << failure.description().toStdString();
            EXPECT_TRUE(failure.description().contains("groups")) << failure.description().toStdString();
        }
        EXPECT_EQ(formatted, 0);
    }
}

TEST(ReportPrinting, FolderNamesCountAsInstalledButAreNotListed)
{
    EXPECT_TRUE(ReportPrinters::isInstalled("file:/tmp/labels"));
    EXPECT_FALSE(ReportPrinters::isInstalled(""));
    EXPECT_FALSE(ReportPrinters::isInstalled("Printer Yang Tidak Ada"));
    for (const QString &name : ReportPrinters::installedNames())
        EXPECT_FALSE(name.startsWith("file:"));
}

TEST(ReportPrinting, HeadlessPreviewsGoToThePreviewFolderAtTheDriveRoot)
{
    QTemporaryDir drive;
    ProgramPaths::setDriveRoot(drive.path());
    auto report = salesReport();
    const QString first = HeadlessPreview::write(*report);
    const QString second = HeadlessPreview::write(*report);
    EXPECT_NE(first, second);
    EXPECT_EQ(reportPrintingPdfsIn(drive.filePath("preview")).size(), 2);
    EXPECT_TRUE(pdfPages(second).join("").contains("Produk 12"));
}

TEST(ReportPrinting, PreviewDrawsTheSamePages)
{
    auto report = salesReport();
    ReportPreview preview;
    preview.resize(800, 600);
    preview.setReportSource(report.get());
    preview.ViewReport();
    preview.Zoom(1);
    preview.show();
    QApplication::processEvents();
    QTemporaryDir folder;
    report->SelectPrinter("file:" + folder.path());
    ReportPrintJob::PrintOut(*report);
    EXPECT_EQ(preview.pageCount(), pdfPages(folder.filePath(reportPrintingPdfsIn(folder.path()).first())).size());
    EXPECT_GT(preview.pageCount(), 1);
}

TEST(ReportPrinting, AJobThatDoesNotFitOnTheDriveFailsAndLeavesNoFile)
{
    QTemporaryDir drive;
    ProgramPaths::setDriveRoot(drive.path());
    const QString folder = drive.filePath("printed");
    const QString printer = "file:" + folder;
    auto report = salesReport();
    report->SelectPrinter("winspool", printer, "Ne00:");
    PlainTextPrinter plainText;
    ASSERT_TRUE(plainText.chooseByName(printer));
    const struct {
        const char *document;
        std::function<void()> print;
        QString files;
    } cases[] = {
        {"groups", [&] { ReportPrintJob::PrintOut(*report, false, 1, true, 0, 0, "Kwitansi"); }, folder},
        {"groups", [&] { HeadlessPreview::write(*report); }, drive.filePath("preview")},
        {"KartuPasien",
         [&] {
             plainText.setDocumentName("KartuPasien");
             plainText.printLine("00123456");
             plainText.endDoc();
         },
         folder},
        {"LabelEtiket", [&] { RawPrintJob::print(printer, "LabelEtiket", QByteArray(8000, 'x'), "Kwitansi"); }, folder},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        try {
            const FileSizeLimit full(2000);
            c.print();
            ADD_FAILURE() << "printed";
        } catch (const Failure &failure) {
            const std::string text = failure.description().toStdString();
            EXPECT_TRUE(failure.description().contains(QStringLiteral("%1: cannot write").arg(c.document))) << text;
            EXPECT_TRUE(failure.description().contains("File too large")) << text;
        }
        EXPECT_EQ(QDir(c.files).entryList(QDir::Files), QStringList());
    }
}

} // namespace
