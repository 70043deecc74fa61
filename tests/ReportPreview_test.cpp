/*
 * Drives the report preview window with a one-section report and a scripted person who answers its
 * print dialogs. The fixture writes the definition to a temporary folder, reads it back as a
 * report and hands it to the window; the tests then click the print button. Choosing a "file:"
 * printer makes the output land as PDFs in a folder, where the tests read the pages back as text.
 */
#include "data/ProgramPaths.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/shell/ReportPreview.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScriptedOperator.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before readNamed below, which is given the bare name "previewTest" and no path.
        ProgramPaths::setAppDir(dir.path());
        QDir().mkpath(dir.filePath(QStringLiteral("reports")));
        QFile definition(dir.filePath(QStringLiteral("reports/previewTest.json")));
        ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
        definition.write(R"({ "page": { "size": "A4" }, "sections": [ { "name": "Header", "kind": "reportHeader",
            "height": 10, "objects": [ { "name": "txtTitle", "kind": "text", "text": "Surat Keterangan", "x": 0,
            "y": 0, "width": 100, "height": 6 } ] } ] })");
        // Closing flushes the buffered text; a reader opening the file earlier could find it empty
        // or cut short.
        definition.close();
        report = DefinitionReader::readNamed(QStringLiteral("previewTest"));
        preview.setReportSource(report.get());
        person.screen = true;
    }

    QStringList printedIn(const QString &folder) const
    {
        const QDir printed(dir.filePath(folder));
        QStringList pages;
        // Pages of separate PDFs end up in one list, so its size counts printed sheets, not files.
        for (const QString &file : printed.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            pages << pdfPages(printed.filePath(file));
        return pages;
    }

    // Members are destroyed in reverse order: the preview, which was handed a bare pointer to the
    // report, goes before the report, and the folder goes last.
    QTemporaryDir dir;
    ScriptedOperator person;
    std::unique_ptr<ReportDesigner> report;
    ReportPreview preview;
};

} // namespace

TEST_F(ReportPreviewTest, ThePrintButtonShowsOnlyWhereTheWindowAsksForIt)
{
    EXPECT_TRUE(preview.cmdCetak->isHidden());
    preview.showPrintButton();
    EXPECT_FALSE(preview.cmdCetak->isHidden());
}

TEST_F(ReportPreviewTest, PrintsTheShownReportOnThePrinterAndCopiesThePersonChose)
{
    const QString chosen = QStringLiteral("file:") + dir.filePath(QStringLiteral("chosen"));
    // Only one answer is scripted: this folder, 2 copies. The one-page report therefore gives 2
    // pages, and the second click below finds no answer left, which counts as a cancelled dialog.
    person.printChoices = {{chosen, 2}};
    preview.showPrintButton();
    preview.cmdCetak->click();

    ASSERT_EQ(person.printRequests.size(), 1);
    EXPECT_EQ(person.printRequests.at(0).documentName, QStringLiteral("previewTest"));
    const QStringList pages = printedIn(QStringLiteral("chosen"));
    ASSERT_EQ(pages.size(), 2);
    for (const QString &page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("Surat Keterangan"))) << page.toStdString();

    // The next dialog offers the printer the last print went to.
    preview.cmdCetak->click();
    ASSERT_EQ(person.printRequests.size(), 2);
    EXPECT_EQ(person.printRequests.at(1).printerName, chosen);
    EXPECT_EQ(printedIn(QStringLiteral("chosen")).size(), 2) << "a cancelled dialog prints nothing";
}

TEST_F(ReportPreviewTest, APrinterThatCannotPrintIsNamedOnStandardError)
{
    person.printChoices = {{QStringLiteral("no-such-printer-on-this-workstation"), 1}};
    preview.showPrintButton();
    testing::internal::CaptureStderr();
    preview.cmdCetak->click();
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("previewTest: preview: print: previewTest: the printer \"no-such-printer-on-this-workstation\" "
                           "is not installed"),
              std::string::npos)
        << written;
}
