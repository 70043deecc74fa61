#include "printing/engine/DefinitionReader.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/output/ReportPrintJob.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A definition of the fixtures, printed into a folder: the one PDF it made.
QString printedPdf(const QTemporaryDir &folder, const QString &fixture)
{
    auto report = DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/%1.json").arg(fixture));
    report->SelectPrinter(QStringLiteral("file:") + folder.path());
    ReportPrintJob::PrintOut(*report);
    const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return pdfs.size() == 1 ? folder.filePath(pdfs.first()) : QString();
}

} // namespace

// What the checks of a document's paper find names the section and object of each word,
// so that a failure says which objects of the definition to move or widen. Each object of
// the fixtures spoils the paper in its own way, and each check finds that one.
TEST(PrintedWords, WhatTheChecksFindNamesTheObjectsThatPrintedIt)
{
    QTemporaryDir crowdedFolder, uncountedFolder;
    const QString crowdedPdf = printedPdf(crowdedFolder, QStringLiteral("crowded"));
    const QString uncountedPdf = printedPdf(uncountedFolder, QStringLiteral("uncounted"));
    ASSERT_FALSE(crowdedPdf.isEmpty());
    ASSERT_FALSE(uncountedPdf.isEmpty());
    const PrintedWords printed = PrintedWords::of(crowdedPdf);
    const PrintedWords pages = PrintedWords::of(uncountedPdf);
    ASSERT_EQ(pages.pages().size(), 2);
    const struct {
        const char *check;
        QStringList found;
        QString expected;
    } cases[] = {
        {"overlapping", printed.overlapping(),
         QStringLiteral("\"PRAWIRANEGARA\" (Kepala/Nama) over \"00012345\" (Kepala/NoCM) on page 1")},
        {"cut", printed.cut(), QStringLiteral("(Kepala/Alamat)")},
        {"broken numbers", printed.brokenNumbers({QStringLiteral("0000012345")}),
         QStringLiteral("\"000001\" (Kepala/NoRM) \"2345\" (Kepala/NoRM)")},
        // A list's number, a code of groups, a date and a figure in brackets are no amounts.
        {"broken amounts", printed.brokenAmounts(),
         QStringLiteral("\"1.370.370.367.037,\" (Kaki/Jumlah) \"02\" (Kaki/Jumlah)")},
        {"split inside a word", printed.splitInside({QStringLiteral("MUHAMMAD ABDURRAHMAN")}),
         QStringLiteral("\"ABDURRAHM\" (Kepala/Pecah)|\"AN\" (Kepala/Pecah)")},
        // An amount as "#,##0.##" prints it, a quantity 1.5 mm before it.
        {"crowded figures", printed.crowdedFigures(2), QStringLiteral("12|123.456.789.012,5")},
        {"closer than 1 mm", printed.closerThan(1),
         QStringLiteral("\"Rumahkaca\" (Kepala/Sediaan) and (Kepala/Kemasan) as one word on page 1")},
        {"struck through", printed.struckThrough(), QStringLiteral("\"SAPUTRA\" (Kepala/Nama) on page 1")},
        {"on more lines", printed.onMoreLinesThan({QStringLiteral("AINI PUTRI SARI")}, 2),
         QStringLiteral("\"AINI\" (Kaki/Tinggi) on 3 lines on page 2")},
        {"naming no number", pages.pagesNotNamingWhose(), QStringLiteral("page 2")},
        {"naming not the document", pages.pagesNotNamingTheDocument(), QStringLiteral("page 2")},
        {"no page count", {pages.pagesWithoutTheirCount().join(QStringLiteral(", "))}, QStringLiteral("page 1, page 2")},
    };
    EXPECT_TRUE(printed.onMoreLinesThan({QStringLiteral("AINI PUTRI SARI")}, 3).isEmpty());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.check);
        ASSERT_EQ(c.found.size(), 1) << c.found.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c.found.first().contains(c.expected)) << c.found.join(QLatin1Char('\n')).toStdString();
    }
}

// A list's later page that the layout heads with its title and period says what it lists.
TEST(PrintedWords, ALaterPageHeadedWithTheTitleAndPeriodNamesTheDocument)
{
    QTemporaryDir folder;
    const QString pdf = printedPdf(folder, QStringLiteral("titledList"));
    ASSERT_FALSE(pdf.isEmpty());
    const PrintedWords printed = PrintedWords::of(pdf);
    ASSERT_EQ(printed.pages().size(), 2);
    EXPECT_EQ(printed.pagesNotNamingTheDocument().join(", ").toStdString(), "");
    EXPECT_EQ(printed.pagesNotNamingThePeriod().join(", ").toStdString(), "");
}
