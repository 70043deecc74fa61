#include "printing/engine/DefinitionReader.h"
#include "printing/engine/PageCount.h"
#include "printing/engine/PaintedPageSink.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/engine/TextMeasure.h"
#include "printing/output/PdfPageSink.h"
#include "tests/support/CollectedPages.h"
#include "tests/support/PdfPages.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A report of 100 × 60 mm whose page footer reads "Halaman N dari M": six rows fit under
// the report header on the first page, eight on each page after it.
std::unique_ptr<ReportDesigner> pageCountReport(int rows, const QString &fixture = QStringLiteral("pagecount"))
{
    auto report = DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/%1.json").arg(fixture));
    QList<QVariantList> values;
    for (int row = 1; row <= rows; ++row)
        values << QVariantList{QStringLiteral("Produk %1").arg(row)};
    report->Database().setRows(ReportRows({"produk"}, values));
    return report;
}

// The words of each page, laid out and handed to a sink that keeps them.
QStringList collectedPages(ReportDesigner &report)
{
    CollectedPages sink;
    ReportLayout(report, sink).run();
    QStringList pages;
    for (const ReportPage &page : sink.pages) {
        QStringList words;
        for (const PageItem &item : page.items)
            words << item.text;
        pages << words.join(' ');
    }
    return pages;
}

QStringList pdfPagesSimplified(const QString &path)
{
    QStringList pages = pdfPages(path);
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

// Each page as pdftotext lays it out from our own PDF writer's file, its blanks as they stand.
QStringList ourPdfPagesAsLaidOut(ReportDesigner &report)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("count.pdf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    PdfPageSink sink(file, "count");
    ReportLayout(report, sink).run();
    sink.finish();
    file.close();
    return pdfPages(path);
}

// Each page as pdftotext reads it from our own PDF writer's file.
QStringList ourPdfPages(ReportDesigner &report)
{
    QStringList pages = ourPdfPagesAsLaidOut(report);
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

// Each page as pdftotext reads it from a file Qt's painter drew, as the preview draws.
QStringList paintedPages(ReportDesigner &report)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("painted.pdf");
    {
        QPdfWriter writer(path);
        writer.setResolution(TextMeasure::Resolution);
        PaintedPageSink sink(writer);
        ReportLayout(report, sink).run();
        EXPECT_TRUE(sink.finish());
    }
    return pdfPagesSimplified(path);
}

} // namespace

// Three pages, the third of them one the grand total makes when it takes the last row
// along: the count is printed on every page, from one layout, through every output.
TEST(PageCount, EveryPageReadsItsNumberAndTheCountOfOneLayout)
{
    const struct {
        const char *what;
        int rows;
    } reports[] = {{"rows on three pages", 20}, {"a total that takes the last row to a third page", 14}};
    const struct {
        const char *output;
        QStringList (*pages)(ReportDesigner &);
    } outputs[] = {{"kept pages", collectedPages}, {"our PDF", ourPdfPages}, {"painted", paintedPages}};
    for (const auto &r : reports)
        for (const auto &o : outputs) {
            SCOPED_TRACE(std::string(r.what) + ", " + o.output);
            auto report = pageCountReport(r.rows);
            int formatted = 0;
            report->Sections().Item("Rincian").onFormat([&] { ++formatted; });
            const QStringList pages = o.pages(*report);
            EXPECT_EQ(formatted, r.rows) << "each row laid out once";
            ASSERT_EQ(pages.size(), 3) << pages.join('\n').toStdString();
            for (int n = 1; n <= 3; ++n)
                EXPECT_TRUE(pages[n - 1].contains(QStringLiteral("Halaman %1 dari 3").arg(n)))
                    << pages[n - 1].toStdString();
            EXPECT_TRUE(pages[2].contains(QStringLiteral("Produk %1 TOTAL %1").arg(r.rows))) << pages[2].toStdString();
        }
}

// The part the definitions print their page count with: one text, "Halaman 2 dari 3", its words
// one blank apart however many digits the number has, on every page and through every output.
TEST(PageCount, ThePageCountPartPrintsOnePhraseSingleSpaced)
{
    auto laidOut = pageCountReport(20, QStringLiteral("pagecountphrase"));
    CollectedPages sink;
    ReportLayout(*laidOut, sink).run();
    ASSERT_EQ(sink.pages.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        PageCount::fill(sink.pages[n - 1], 3);
        QStringList texts;
        for (const PageItem &item : sink.pages[n - 1].items)
            texts << item.text;
        EXPECT_TRUE(texts.contains(QStringLiteral("Halaman %1 dari 3").arg(n))) << texts.join(" | ").toStdString();
    }
    const struct {
        const char *output;
        QStringList (*pages)(ReportDesigner &);
    } outputs[] = {{"our PDF", ourPdfPagesAsLaidOut}, {"painted", paintedPages}};
    for (const auto &o : outputs) {
        SCOPED_TRACE(o.output);
        auto report = pageCountReport(20, QStringLiteral("pagecountphrase"));
        const QStringList pages = o.pages(*report);
        ASSERT_EQ(pages.size(), 3) << pages.join('\n').toStdString();
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(pages[n - 1].contains(QStringLiteral("Halaman %1 dari 3").arg(n))) << pages[n - 1].toStdString();
    }
}
