#include "printing/engine/DefinitionReader.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/output/ReportPrintJob.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A definition whose objects spoil the paper each in its own way, printed into a folder.
QString crowdedPdf(const QTemporaryDir &folder)
{
    auto report = DefinitionReader::readFile(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/crowded.json"));
    report->SelectPrinter(QStringLiteral("file:") + folder.path());
    ReportPrintJob::PrintOut(*report);
    const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return pdfs.size() == 1 ? folder.filePath(pdfs.first()) : QString();
}

} // namespace

// What the checks of a document's paper find names the section and object of each word,
// so that a failure says which objects of the definition to move or widen.
TEST(PrintedWords, WhatTheChecksFindNamesTheObjectsThatPrintedIt)
{
    QTemporaryDir folder;
    const QString pdf = crowdedPdf(folder);
    ASSERT_FALSE(pdf.isEmpty());
    const PrintedWords printed = PrintedWords::of(pdf);
    const struct {
        const char *check;
        QStringList found;
        QString expected;
    } cases[] = {
        {"overlapping", printed.overlapping(),
         QStringLiteral("\"PRAWIRANEGARA\" (Kepala/Nama) over \"00012345\" (Kepala/NoCM) on page 1")},
        {"cut", printed.cut(), QStringLiteral("\"Gatot\u2026\" (Kepala/Alamat)")},
        {"broken numbers", printed.brokenNumbers({QStringLiteral("0000012345")}),
         QStringLiteral("\"000001\" (Kepala/NoRM) \"2345\" (Kepala/NoRM)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.check);
        ASSERT_EQ(c.found.size(), 1) << c.found.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c.found.first().contains(c.expected)) << c.found.first().toStdString();
    }
}
