#include "printing/engine/RegionalFormat.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportSection.h"
#include "printing/output/RawPrintJob.h"
#include "printing/output/ReportPrintJob.h"
#include "tests/support/CupsSandbox.h"
#include "text/Failure.h"
#include "text/FailureLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Documents printed on the queues of the private scheduler, and read back from what the
// queues' backend wrote. Every job gets a title no other test uses, so tests running side
// by side on one scheduler find their own jobs.
class CupsPrinting : public testing::Test {
protected:
    void SetUp() override
    {
        const QString why = CupsSandbox::missing();
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();
    }

    QString uniqueTitle(const QString &what) const
    {
        return QStringLiteral("%1-%2-%3")
            .arg(what, testing::UnitTest::GetInstance()->current_test_info()->name())
            .arg(QCoreApplication::applicationPid());
    }

    // The grouped sales fixture under a definition name of its own.
    std::unique_ptr<ReportDesigner> salesReport(const QString &definitionName) const
    {
        const QString path = folder.filePath(definitionName + ".json");
        QFile::copy(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/groups.json", path);
        RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        auto report = ReportDesigner::fromFile(path);
        QList<QVariantList> rows;
        for (int line = 1; line <= 12; ++line)
            rows << QVariantList{line <= 6 ? "Anggrek" : "Bougenvil", QStringLiteral("Produk %1").arg(line), 1000.0 * line};
        report->Database().setRows(ReportRows({"ruangan", "produk", "harga"}, rows));
        return report;
    }

    QTemporaryDir folder;
};

QStringList pagesOf(const QString &pdfText)
{
    QStringList pages;
    for (const QString &page : pdfText.split('\f', Qt::SkipEmptyParts)) {
        if (!page.trimmed().isEmpty())
            pages << page.simplified();
    }
    return pages;
}

TEST_F(CupsPrinting, ThePdfQueuePrintsOneJobTitledAfterTheDocumentWithTheFoldersPages)
{
    const struct {
        int copies;
        bool collate;
    } cases[] = {{1, true}, {2, true}, {2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << " copies, collate " << c.collate);
        const QString name = uniqueTitle(QStringLiteral("penjualan%1%2").arg(c.copies).arg(c.collate));
        auto report = salesReport(name);

        report->SelectPrinter("file:" + folder.filePath("folder-" + name));
        ReportPrintJob::PrintOut(*report, false, c.copies, c.collate);
        const QStringList files = QDir(folder.filePath("folder-" + name)).entryList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        const QStringList folderPages = pagesOf(CupsSandbox::pdfText(folder.filePath("folder-" + name + "/" + files[0])));

        report->SelectPrinter("winspool", CupsSandbox::pdfQueue(), "Ne00:");
        ReportPrintJob::PrintOut(*report, false, c.copies, c.collate);
        const QList<int> jobs = CupsSandbox::jobsTitled(CupsSandbox::pdfQueue(), name);
        ASSERT_EQ(jobs.size(), 1);
        const QString output = CupsSandbox::waitForOutput(CupsSandbox::pdfQueue(), jobs[0]);
        ASSERT_FALSE(output.isEmpty()) << "job " << jobs[0] << " never came out";
        EXPECT_TRUE(output.endsWith(".pdf")) << output.toStdString();
        const QStringList spooledPages = pagesOf(CupsSandbox::pdfText(output));
        EXPECT_EQ(spooledPages, folderPages);
        ASSERT_GE(spooledPages.size(), 2 * c.copies);
        EXPECT_TRUE(spooledPages.join(' ').contains("Produk 12"));
    }
}

TEST_F(CupsPrinting, TheRawQueueTakesTheBytesAsTheyAre)
{
    const QString title = uniqueTitle("label");
    const QByteArray bytes = QByteArray("^XA^FO20,20^A0N,30,30^FDRM 00-12-34^FS^XZ\r\n")
                             + QByteArray("\x1b@\x00\xff\x0c", 5) + QByteArray("N\r\nA50,0,0,1,1,1,N,\"ANGGREK\"\r\nP1\r\n");
    EXPECT_EQ(RawPrintJob::print(CupsSandbox::rawQueue(), title, bytes), QString());
    const QList<int> jobs = CupsSandbox::jobsTitled(CupsSandbox::rawQueue(), title);
    ASSERT_EQ(jobs.size(), 1);
    const QString output = CupsSandbox::waitForOutput(CupsSandbox::rawQueue(), jobs[0]);
    ASSERT_FALSE(output.isEmpty()) << "job " << jobs[0] << " never came out";
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// A report and a label sent to one queue, their printer read from the key "Kwitansi":
// each job's title and what sends it.
std::vector<std::pair<QString, std::function<void()>>> jobsOn(ReportDesigner &report, const QString &queue,
                                                              const QString &rawTitle)
{
    report.SelectPrinter("winspool", queue, "Ne00:");
    return {
        {report.definitionName(), [&report] { ReportPrintJob::PrintOut(report, false, 1, true, 0, 0, "Kwitansi"); }},
        {rawTitle, [queue, rawTitle] { RawPrintJob::print(queue, rawTitle, "^XA^XZ", "Kwitansi"); }},
    };
}

TEST_F(CupsPrinting, AQueueThatCannotTakeTheJobFailsThePrintNamingDocumentKeyAndPrinter)
{
    const struct {
        QString queue;
        const char *says;
        bool laidOut;
    } cases[] = {
        {CupsSandbox::rejectingQueue(), "is not accepting jobs", false},
        {CupsSandbox::refusingQueue(), "refused the job", true},
        {QStringLiteral("TolvaneNoSuchQueue"), "is not installed", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.queue.toStdString());
        const QString name = uniqueTitle("tolak" + c.queue);
        auto report = salesReport(name);
        int formatted = 0;
        report->Sections().Item("Rincian").onFormat([&] { ++formatted; });
        const QString rawTitle = name + "-label";
        for (const auto &print : jobsOn(*report, c.queue, rawTitle)) {
            SCOPED_TRACE(print.first.toStdString());
            try {
                print.second();
                ADD_FAILURE() << "printed";
            } catch (const Failure &failure) {
                const QString expected = QStringLiteral("printer key Kwitansi: %1: the printer \"%2\" %3")
                                             .arg(print.first, c.queue, QString::fromLatin1(c.says));
                EXPECT_TRUE(failure.description().startsWith(expected)) << failure.description().toStdString();
            }
        }
        EXPECT_EQ(formatted > 0, c.laidOut);
        EXPECT_EQ(CupsSandbox::jobsTitled(c.queue, name), QList<int>());
        EXPECT_EQ(CupsSandbox::jobsTitled(c.queue, rawTitle), QList<int>());
    }
}

// CUPS stops a queue by itself when its printer faults and keeps taking jobs for it.
TEST_F(CupsPrinting, AStoppedQueueTakesTheJobWithAWarningThatItWaits)
{
    QStringList lines;
    FailureLine::installSink([&](FailureLine::Kind kind, const QString &line) {
        lines << (kind == FailureLine::Kind::Warning ? "warning " : "failure ") + line;
    });
    const auto noSink = qScopeGuard([] { FailureLine::installSink({}); });

    const QString queue = CupsSandbox::stoppedQueue();
    const QString name = uniqueTitle("tertahan");
    auto report = salesReport(name);
    for (const auto &print : jobsOn(*report, queue, name + "-label")) {
        SCOPED_TRACE(print.first.toStdString());
        lines.clear();
        print.second();
        EXPECT_EQ(CupsSandbox::jobsTitled(queue, print.first).size(), 1);
        ASSERT_EQ(lines.size(), 1);
        const QString expected =
            QStringLiteral("warning printer key Kwitansi: %1: the printer \"%2\" is stopped").arg(print.first, queue);
        EXPECT_TRUE(lines.first().startsWith(expected)) << lines.first().toStdString();
        EXPECT_TRUE(lines.first().contains("waits")) << lines.first().toStdString();
    }
}

} // namespace
