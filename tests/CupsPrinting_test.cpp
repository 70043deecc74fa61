#include "printing/engine/RegionalFormat.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportSection.h"
#include "printing/output/CupsConnection.h"
#include "printing/output/CupsJob.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/PlainTextPrinter.h"
#include "printing/output/RawPrintJob.h"
#include "printing/output/ReportPrintJob.h"
#include "tests/support/CupsSandbox.h"
#include "tests/support/OwnCupsScheduler.h"
#include "tests/support/Patience.h"
#include "tests/support/PdfPages.h"
#include "text/Failure.h"
#include "text/FailureLine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

QStringList pagesOf(const QString &pdfText)
{
    QStringList pages;
    for (const QString &page : pdfText.split('\f', Qt::SkipEmptyParts)) {
        if (!page.trimmed().isEmpty())
            pages << page.simplified();
    }
    return pages;
}

// Documents printed on the queues of the private scheduler, and read back from what the
// queues' backend wrote. Every job gets a title no other test uses, so tests running side
// by side on one scheduler find their own jobs.
class CupsPrinting : public testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_CUPS_SANDBOX();
    }

    QString uniqueTitle(const QString &what) const
    {
        return QStringLiteral("%1-%2-%3")
            .arg(what, testing::UnitTest::GetInstance()->current_test_info()->name())
            .arg(QCoreApplication::applicationPid());
    }

    // The grouped sales fixture under a definition name of its own, on its own paper (a
    // "page" entry's size, dimensions and orientation) or on the fixture's.
    std::unique_ptr<ReportDesigner> salesReport(const QString &definitionName, const QString &paper = QString()) const
    {
        const QString path = folder.filePath(definitionName + ".json");
        QFile fixture(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/groups.json");
        EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
        QByteArray definition = fixture.readAll();
        if (!paper.isEmpty())
            definition.replace(R"("size": "custom", "width": 100, "height": 60)", paper.toUtf8());
        QFile copy(path);
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(definition);
        copy.close();
        RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        auto report = DefinitionReader::readFile(path);
        QList<QVariantList> rows;
        for (int line = 1; line <= 12; ++line)
            rows << QVariantList{line <= 6 ? "Anggrek" : "Bougenvil", QStringLiteral("Produk %1").arg(line), 1000.0 * line};
        report->Database().setRows(ReportRows({"ruangan", "produk", "harga"}, rows));
        return report;
    }

    // The report printed into a folder, then on the PDF queue, with the same copies.
    struct Printed {
        QStringList folderPages;
        int job = 0;
        // What came out of the queue; empty when nothing did.
        QString output;
    };
    Printed printedBothWays(ReportDesigner &report, const QString &name, int copies = 1, bool collate = true) const
    {
        Printed printed;
        const QString inFolder = folder.filePath("folder-" + name);
        report.SelectPrinter("file:" + inFolder);
        ReportPrintJob::PrintOut(report, copies, collate);
        const QStringList files = QDir(inFolder).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(files.size(), 1);
        if (!files.isEmpty())
            printed.folderPages = pagesOf(CupsSandbox::pdfText(inFolder + "/" + files[0]));

        report.SelectPrinter("winspool", CupsSandbox::pdfQueue(), "Ne00:");
        ReportPrintJob::PrintOut(report, copies, collate);
        const QList<int> jobs = CupsSandbox::jobsTitled(CupsSandbox::pdfQueue(), name);
        EXPECT_EQ(jobs.size(), 1);
        if (jobs.isEmpty())
            return printed;
        printed.job = jobs[0];
        printed.output = CupsSandbox::waitForOutput(CupsSandbox::pdfQueue(), printed.job);
        EXPECT_FALSE(printed.output.isEmpty()) << "job " << printed.job << " never came out";
        return printed;
    }

    QTemporaryDir folder;
};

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
        const Printed printed = printedBothWays(*report, name, c.copies, c.collate);
        if (printed.output.isEmpty())
            continue;
        EXPECT_TRUE(printed.output.endsWith(".pdf")) << printed.output.toStdString();
        const QStringList spooledPages = pagesOf(CupsSandbox::pdfText(printed.output));
        EXPECT_EQ(spooledPages, printed.folderPages);
        ASSERT_GE(spooledPages.size(), 2 * c.copies);
        EXPECT_TRUE(spooledPages.join(' ').contains("Produk 12"));
    }
}

// The queue's filters put each page on the paper the job names: pages wider than tall are
// turned onto the upright sheet (as a printer feeds it), never cut or turned twice.
TEST_F(CupsPrinting, TheJobNamesThePaperOfItsPagesAndTheQueuePutsThemOnItWhole)
{
    const struct {
        const char *paper;
        const char *media;
        bool wide;
        const char *sheet;
    } cases[] = {
        {R"("size": "A4", "orientation": "portrait")", "media=iso_a4_210x297mm", false, "595 x 842"},
        {R"("size": "A4", "orientation": "landscape")", "media=iso_a4_210x297mm", true, "595 x 842"},
        {R"("size": "folio")", "media=na_foolscap_8.5x13in", false, "612 x 936"},
        {R"("size": "custom", "width": 100, "height": 60)", "media=custom_60x100mm_60x100mm", true, "170 x 283"},
        {R"("size": "custom", "width": 80, "height": 150)", "media=custom_80x150mm_80x150mm", false, "226 x 425"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paper);
        const QString name = uniqueTitle(QStringLiteral("kertas%1").arg(&c - cases));
        auto report = salesReport(name, QString::fromUtf8(c.paper));
        const Printed printed = printedBothWays(*report, name);
        if (printed.output.isEmpty())
            continue;
        const QStringList options = CupsSandbox::jobOptions(CupsSandbox::pdfQueue(), printed.job);
        EXPECT_TRUE(options.contains(c.media)) << options.join(' ').toStdString();
        EXPECT_TRUE(options.contains("sides=one-sided")) << options.join(' ').toStdString();
        EXPECT_TRUE(options.contains(c.wide ? "orientation-requested=4" : "orientation-requested=3"))
            << options.join(' ').toStdString();
        EXPECT_EQ(options.contains("nolandscape"), c.wide) << options.join(' ').toStdString();
        const QString sheet = pdfInfo(printed.output, "Page size");
        EXPECT_TRUE(sheet.startsWith(c.sheet)) << sheet.toStdString();
        EXPECT_EQ(pagesOf(CupsSandbox::pdfText(printed.output)), printed.folderPages);
    }
}

// The first page of a PDF or of the PostScript a queue sent, as Ghostscript prints it (as
// it stands on the paper), in grey at 144 dpi.
QImage printedByGhostscript(const QString &document)
{
    QTemporaryDir folder;
    const QString png = folder.filePath("page.png");
    QProcess gs;
    gs.start("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pnggray", "-r144", "-dFirstPage=1",
                    "-dLastPage=1", "-o", png, document});
    EXPECT_TRUE(gs.waitForFinished(Patience::UntilHungMs));
    EXPECT_EQ(gs.exitCode(), 0) << gs.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_Grayscale8);
}

// The sides of the box around what a page prints, in points, the shorter first, whichever
// way the page stands on its sheet: what a page printed at another scale changes.
QSizeF printedExtent(const QImage &page)
{
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.constScanLine(y)[x] < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    const double width = (right - left + 1) / 2.0, height = (bottom - top + 1) / 2.0;
    return QSizeF(qMin(width, height), qMax(width, height));
}

// The generic PostScript driver matches the job's paper by its PWG name, or takes it as a
// custom size: folio and labels come out on their own paper, at their own scale.
TEST_F(CupsPrinting, TheGenericPostScriptDriverPrintsEachPaperAtItsSize)
{
    const struct {
        const char *paper;
        QSizeF sheet;
    } cases[] = {
        {R"("size": "folio")", {612, 936}},
        {R"("size": "custom", "width": 100, "height": 60)", {170.1, 283.5}},
        {R"("size": "custom", "width": 80, "height": 150)", {226.8, 425.2}},
        {R"("size": "A4", "orientation": "landscape")", {595.3, 841.9}},
    };
    const QString queue = CupsSandbox::postScriptQueue();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paper);
        const QString name = uniqueTitle(QStringLiteral("postscript%1").arg(&c - cases));
        auto report = salesReport(name, QString::fromUtf8(c.paper));
        const QString inFolder = folder.filePath("folder-" + name);
        report->SelectPrinter("file:" + inFolder);
        ReportPrintJob::PrintOut(*report);
        const QStringList files = QDir(inFolder).entryList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        report->SelectPrinter("winspool", queue, "Ne00:");
        ReportPrintJob::PrintOut(*report);
        const QList<int> jobs = CupsSandbox::jobsTitled(queue, name);
        ASSERT_EQ(jobs.size(), 1);
        const QString output = CupsSandbox::waitForOutput(queue, jobs[0]);
        ASSERT_TRUE(output.endsWith(".prn")) << "job " << jobs[0] << ": " << output.toStdString();

        const QImage printed = printedByGhostscript(output);
        const QImage laidOut = printedByGhostscript(inFolder + "/" + files[0]);
        ASSERT_FALSE(printed.isNull());
        EXPECT_NEAR(printed.width() / 2.0, c.sheet.width(), 1.0);
        EXPECT_NEAR(printed.height() / 2.0, c.sheet.height(), 1.0);
        const QSizeF printedSize = printedExtent(printed), laidOutSize = printedExtent(laidOut);
        EXPECT_NEAR(printedSize.width(), laidOutSize.width(), 1.0);
        EXPECT_NEAR(printedSize.height(), laidOutSize.height(), 1.0);
    }
}

// A job goes to the queue only once all of it is written: a report that fails on its
// second page leaves no first page for the printer to start on, nor its spooled file.
TEST_F(CupsPrinting, AReportThatFailsHalfWayLeavesNothingInTheQueue)
{
    QTemporaryDir temporary;
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    const auto restoreTemporary = qScopeGuard([&] { qputenv("TMPDIR", previousTemporary); });

    const QString name = uniqueTitle("gagal");
    auto report = salesReport(name);
    int formatted = 0;
    report->Sections().Item("Rincian").onFormat([&] {
        if (++formatted == 9)
            throw Failure(QStringLiteral("the ninth line cannot be read"));
    });
    report->SelectPrinter("winspool", CupsSandbox::pdfQueue(), "Ne00:");
    try {
        ReportPrintJob::PrintOut(*report);
        ADD_FAILURE() << "printed";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.description(), "the ninth line cannot be read");
    }
    EXPECT_EQ(formatted, 9);
    EXPECT_EQ(CupsSandbox::jobsTitled(CupsSandbox::pdfQueue(), name), QList<int>());
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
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
        {report.definitionName(), [&report] { ReportPrintJob::PrintOut(report, 1, true, 0, 0, "Kwitansi"); }},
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

// The IPP operations of the requests a scheduler logged, from the first one on: an access
// log line ends in the operation and its status.
QStringList operationsLogged(const QStringList &lines, qsizetype first)
{
    QStringList operations;
    for (const QString &line : lines.mid(first))
        operations << line.section(QLatin1Char(' '), -2, -2);
    return operations;
}

// A job of each kind, each on its own queue and under its own title: a report, a label's
// raw text, a plain-text ticket (whose document chooses its printer by name first).
struct KindOfJob {
    QString title;
    QString queue;
    std::function<void()> print;
};
std::vector<KindOfJob> jobsOfEachKind(ReportDesigner &report, PlainTextPrinter &ticket, const QString &title)
{
    const QString pdfQueue = CupsSandbox::pdfQueue();
    const QString rawQueue = CupsSandbox::rawQueue();
    report.SelectPrinter("winspool", pdfQueue, "Ne00:");
    return {
        {report.definitionName(), pdfQueue, [&report] { ReportPrintJob::PrintOut(report, 1, true, 0, 0, "Kwitansi"); }},
        {title + "-label", rawQueue, [=] { RawPrintJob::print(rawQueue, title + "-label", "^XA^XZ", "CetakLabelEtiket"); }},
        {title + "-tiket", pdfQueue,
         [&ticket, pdfQueue, title] {
             ASSERT_TRUE(ticket.chooseByName(pdfQueue));
             ticket.setDocumentName(title + "-tiket");
             ticket.printLine(QStringLiteral("A-007"));
             ticket.endDoc();
         }},
    };
}

// Prints the job once, which finds what a program keeps once it runs (its connection to the
// scheduler, a queue's default paper), waits idleSeconds, prints it again and checks what
// that asked of the scheduler: about the job's queue, then to print it, nothing more.
void expectTheNextJobToAskForItsQueueAndToPrint(const OwnCupsScheduler &scheduler, const KindOfJob &job,
                                                unsigned long idleSeconds = 0)
{
    job.print();
    ASSERT_TRUE(CupsSandbox::waitForJobsTitled(job.queue, job.title, 1));
    QThread::sleep(idleSeconds);
    const qsizetype before = scheduler.requestsLogged().size();
    job.print();
    // Once the job has come out, the scheduler has long logged the requests that made it.
    ASSERT_TRUE(CupsSandbox::waitForJobsTitled(job.queue, job.title, 2));
    EXPECT_EQ(operationsLogged(scheduler.requestsLogged(), before), QStringList({"Get-Printer-Attributes", "Print-Job"}));
}

// A workstation lists every network printer of its site; a job asks the scheduler about
// its own queue and then to print, and nothing more, however many queues there are.
TEST_F(CupsPrinting, AJobAsksTheSchedulerAboutItsQueueAndToPrintItAndNothingElse)
{
    const OwnCupsScheduler scheduler;
    ASSERT_EQ(scheduler.failure(), QString());
    for (int queue = 1; queue <= 50; ++queue)
        scheduler.addQueue(QStringLiteral("TolvaneNetwork%1").arg(queue));
    ASSERT_GE(CupsSandbox::listedQueues().size(), 55);

    const QString title = uniqueTitle("tanya");
    auto report = salesReport(title);
    PlainTextPrinter ticket;
    for (const KindOfJob &job : jobsOfEachKind(*report, ticket, title)) {
        SCOPED_TRACE(job.title.toStdString());
        expectTheNextJobToAskForItsQueueAndToPrint(scheduler, job);
    }
}

// Nothing is sent to a queue that is gone, and nothing passes for printed on it: the next
// job after the queue was deleted, or renamed (made anew under another name), fails
// before its document is laid out, and the queue's new name takes jobs at once.
TEST_F(CupsPrinting, AQueueDeletedOrRenamedWhileTheProgramRunsFailsTheNextJob)
{
    const OwnCupsScheduler scheduler;
    ASSERT_EQ(scheduler.failure(), QString());
    const QString queue = QStringLiteral("TolvaneLabelPrinter");
    const QString renamed = QStringLiteral("TolvaneLabelPrinterLantai2");
    scheduler.addQueue(queue);

    const QString name = uniqueTitle("hilang");
    auto report = salesReport(name);
    int formatted = 0;
    report->Sections().Item("Rincian").onFormat([&] { ++formatted; });
    const QString rawTitle = name + "-label";
    for (const auto &print : jobsOn(*report, queue, rawTitle))
        print.second();
    EXPECT_TRUE(CupsSandbox::waitForJobsTitled(queue, name, 1));
    EXPECT_TRUE(CupsSandbox::waitForJobsTitled(queue, rawTitle, 1));

    scheduler.removeQueue(queue);
    scheduler.addQueue(renamed);
    formatted = 0;
    for (const auto &print : jobsOn(*report, queue, rawTitle)) {
        SCOPED_TRACE(print.first.toStdString());
        try {
            print.second();
            ADD_FAILURE() << "printed";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.description(), QStringLiteral("printer key Kwitansi: %1: the printer \"%2\" is not installed")
                                                 .arg(print.first, queue));
        }
    }
    EXPECT_EQ(formatted, 0);
    for (const auto &print : jobsOn(*report, renamed, rawTitle))
        print.second();
    EXPECT_TRUE(CupsSandbox::waitForJobsTitled(renamed, name, 1));
    EXPECT_TRUE(CupsSandbox::waitForJobsTitled(renamed, rawTitle, 1));
}

// The scheduler closes a connection that has been idle for its Timeout (cupsd.conf), and
// one that restarts has closed them all; the next job opens a new connection rather than
// failing on the old.
TEST_F(CupsPrinting, AJobAfterTheSchedulerClosedTheIdleConnectionPrintsOverANewOne)
{
    const OwnCupsScheduler scheduler(QStringLiteral("Timeout 2"));
    ASSERT_EQ(scheduler.failure(), QString());
    const QString title = uniqueTitle("jeda");
    auto report = salesReport(title);
    PlainTextPrinter ticket;
    for (const KindOfJob &job : jobsOfEachKind(*report, ticket, title)) {
        SCOPED_TRACE(job.title.toStdString());
        expectTheNextJobToAskForItsQueueAndToPrint(scheduler, job, 4);
    }
}

// A socket that takes connections and never reads from them: what a hung scheduler, or a
// print server whose network went away, is to its clients. Connections wait in its
// backlog, where accepted() counts them.
class HungScheduler {
public:
    HungScheduler() : path_(folder_.filePath(QStringLiteral("hung.sock")).toUtf8())
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.constData(), sizeof address.sun_path - 1);
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        listening_ = bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && listen(listener_, 8) == 0;
    }
    ~HungScheduler()
    {
        for (const int connection : accepted_)
            ::close(connection);
        ::close(listener_);
    }
    bool listening() const { return listening_; }
    const QByteArray &path() const { return path_; }
    // Waits for a connection and its whole request, then closes it and the socket unread,
    // as a scheduler's process that ends does: the client's connection is reset.
    void closeOnceARequestCame()
    {
        pollfd listening{listener_, POLLIN, 0};
        if (::poll(&listening, 1, Patience::UntilHungMs) != 1)
            return;
        const int connection = accept(listener_, nullptr, nullptr);
        // Looked at, never read: the whole request, its body after its headers, stays queued.
        for (QByteArray queued(65536, '\0');;) {
            pollfd request{connection, POLLIN, 0};
            if (::poll(&request, 1, Patience::UntilHungMs) != 1)
                break;
            const ssize_t size = ::recv(connection, queued.data(), size_t(queued.size()), MSG_PEEK);
            const QByteArray seen = queued.left(std::max<ssize_t>(size, 0));
            const qsizetype headersEnd = seen.indexOf("\r\n\r\n");
            const qsizetype lengthAt = seen.indexOf("Content-Length: ");
            if (size <= 0 || (headersEnd > 0 && lengthAt > 0
                              && seen.size() >= headersEnd + 4 + seen.mid(lengthAt + 16).split('\r').first().toInt()))
                break;
            // More is on its way: wait for it rather than for what is there.
            QThread::msleep(10);
        }
        ::close(connection);
        ::close(listener_);
        listener_ = -1;
    }
    // The connections made to it so far.
    int accepted()
    {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;)
            accepted_ << connection;
        return int(accepted_.size());
    }

private:
    QTemporaryDir folder_;
    QByteArray path_;
    int listener_ = -1;
    bool listening_ = false;
    QList<int> accepted_;
};

// A scheduler that stops answering holds the program, which serves no other request
// meanwhile, for no longer than the connection's timeout: a question about a queue that
// gets no answer, and a document the scheduler stops taking half-way, each fail their job
// saying so. The connection is given up, since the late answer would be read as the next
// request's, and the next job prints over a new one.
TEST_F(CupsPrinting, AJobTheSchedulerStopsAnsweringFailsAfterTheTimeoutAndTheNextPrintsOverANewConnection)
{
    HungScheduler hung;
    ASSERT_TRUE(hung.listening());
    const auto sharedScheduler = qScopeGuard([] { cupsSetServer(nullptr); });
    const QString queue = CupsSandbox::rawQueue();
    const QString title = uniqueTitle("macet");
    const PrintTarget target{title, queue, QStringLiteral("CetakLabelEtiket")};
    const QString failing = QStringLiteral("printer key CetakLabelEtiket: %1: the printer \"%2\" ").arg(title, queue);
    const QString timedOut = QStringLiteral("the print scheduler %1 gave no answer for 30 s").arg(QString::fromUtf8(hung.path()));
    const qint64 longest = qint64(CupsConnection::TimeoutSeconds + 10) * 1000;
    QElapsedTimer waited;
    const auto failureOf = [&](const std::function<void()> &job) {
        try {
            job();
        } catch (const Failure &failure) {
            EXPECT_LT(waited.elapsed(), longest);
            return failure.description().toStdString();
        }
        return std::string("printed");
    };

    cupsSetServer(hung.path().constData());
    waited.start();
    EXPECT_EQ(failureOf([&] { CupsQueue::submit(target, [](const CupsQueue &) { ADD_FAILURE() << "sent"; }); }),
              (failing + "did not get the job: " + timedOut).toStdString());
    EXPECT_EQ(hung.accepted(), 1);
    CupsConnection::open();
    EXPECT_EQ(hung.accepted(), 2) << "the unanswered connection was kept";
    cupsSetServer(nullptr);

    // Larger than what the socket holds unread.
    QBuffer document;
    document.setData(QByteArray(4 * 1024 * 1024, 'x'));
    document.open(QIODevice::ReadOnly);
    EXPECT_EQ(failureOf([&] {
                  CupsQueue::submit(target, [&](const CupsQueue &asked) {
                      cupsSetServer(hung.path().constData());
                      waited.start();
                      CupsJob::send(asked, target, CUPS_FORMAT_RAW, document);
                  });
              }),
              (failing + "did not get the job: " + timedOut).toStdString());
    cupsSetServer(nullptr);

    RawPrintJob::print(queue, title, "^XA^XZ", QStringLiteral("CetakLabelEtiket"));
    EXPECT_TRUE(CupsSandbox::waitForJobsTitled(queue, title, 1));
}

// A stopped scheduler whose queue of connections is full, or one that ends, leaves the
// system to reset a connection whose request it never read: that is the scheduler's
// silence, named as such, with the seconds the request waited; the next job connects anew.
TEST_F(CupsPrinting, AConnectionResetWithItsRequestUnreadIsNamedAsTheSchedulersSilence)
{
    HungScheduler hung;
    ASSERT_TRUE(hung.listening());
    const auto sharedScheduler = qScopeGuard([] { cupsSetServer(nullptr); });
    const QString queue = CupsSandbox::rawQueue();
    const QString title = uniqueTitle("putus");
    // The scheduler's end goes once the request has come, unread.
    std::thread ending([&hung] { hung.closeOnceARequestCame(); });
    cupsSetServer(hung.path().constData());
    QElapsedTimer waited;
    waited.start();
    try {
        RawPrintJob::print(queue, title, "^XA^XZ", QStringLiteral("CetakLabelEtiket"));
        ADD_FAILURE() << "printed";
    } catch (const Failure &failure) {
        const QString text = failure.description();
        EXPECT_TRUE(text.contains(QStringLiteral("did not get the job: the print scheduler %1 gave no answer: the "
                                                 "connection ended after ")
                                      .arg(QString::fromUtf8(hung.path()))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(" s with the request unanswered ("))) << text.toStdString();
    }
    ending.join();
    EXPECT_LT(waited.elapsed(), qint64(CupsConnection::TimeoutSeconds) * 1000);
    cupsSetServer(nullptr);
    RawPrintJob::print(queue, title, "^XA^XZ", QStringLiteral("CetakLabelEtiket"));
    EXPECT_TRUE(CupsSandbox::waitForJobsTitled(queue, title, 1));
}

// The plain-text printer asks the scheduler nothing until a document needs the default
// printer: a card on a "file:" printer prints beside a hung scheduler, which gets no
// connection, and a document without a printer of its own fails after the one wait of the
// connection's timeout, saying that the scheduler gave no answer.
TEST_F(CupsPrinting, APlainTextDocumentWaitsOnAHungSchedulerOnlyForTheDefaultPrinterAndWithinTheTimeout)
{
    HungScheduler hung;
    ASSERT_TRUE(hung.listening());
    cupsSetServer(hung.path().constData());
    const auto sharedScheduler = qScopeGuard([] { cupsSetServer(nullptr); });
    CupsConnection::setTimeoutSeconds(1);
    const auto defaultWait = qScopeGuard([] { CupsConnection::setTimeoutSeconds(CupsConnection::TimeoutSeconds); });
    QTemporaryDir folder;

    PlainTextPrinter card;
    ASSERT_TRUE(card.chooseByName(QStringLiteral("file:") + folder.path()));
    card.printLine(QStringLiteral("KARTU PASIEN"));
    card.endDoc();
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
    EXPECT_EQ(hung.accepted(), 0);

    PlainTextPrinter ticket;
    ticket.setDocumentName(uniqueTitle("tanpa-printer"));
    ticket.printLine(QStringLiteral("A-007"));
    try {
        ticket.endDoc();
        ADD_FAILURE() << "printed";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.description().endsWith(
            QStringLiteral("the print scheduler %1 gave no answer for 1 s").arg(QString::fromUtf8(hung.path()))))
            << failure.description().toStdString();
    }
    EXPECT_EQ(hung.accepted(), 1);
}

// A scheduler that hangs (its process stopped) still has its connections taken by the
// system, but reads and answers nothing: a job of each kind on it fails after one wait,
// saying that the scheduler gave no answer, not that the printer is not installed; once the
// scheduler runs again the next job prints.
TEST_F(CupsPrinting, AJobOnAStoppedSchedulerFailsAfterOneWaitSayingTheSchedulerGaveNoAnswer)
{
    const OwnCupsScheduler scheduler;
    ASSERT_EQ(scheduler.failure(), QString());
    constexpr double wait = 2;
    CupsConnection::setTimeoutSeconds(wait);
    const auto defaultWait = qScopeGuard([] { CupsConnection::setTimeoutSeconds(CupsConnection::TimeoutSeconds); });
    const QString title = uniqueTitle("berhenti");
    auto report = salesReport(title);
    report->SelectPrinter("winspool", CupsSandbox::pdfQueue(), "Ne00:");
    PlainTextPrinter ticket;
    const QString rawQueue = CupsSandbox::rawQueue();
    const KindOfJob jobs[] = {
        {report->definitionName(), CupsSandbox::pdfQueue(),
         [&] { ReportPrintJob::PrintOut(*report, 1, true, 0, 0, "Kwitansi"); }},
        {title + "-label", rawQueue, [&] { RawPrintJob::print(rawQueue, title + "-label", "^XA^XZ", "CetakLabelEtiket"); }},
        // The ticket chooses its printer, then prints: the scheduler is asked once.
        {title + "-tiket", CupsSandbox::pdfQueue(),
         [&] {
             ticket.chooseByName(CupsSandbox::pdfQueue());
             ticket.setDocumentName(title + "-tiket");
             ticket.printLine(QStringLiteral("A-007"));
             ticket.endDoc();
         }},
    };
    const QString noAnswer = QStringLiteral("did not get the job: the print scheduler %1 gave no answer for 2 s")
                                 .arg(QString::fromUtf8(cupsServer()));
    for (const KindOfJob &job : jobs) {
        SCOPED_TRACE(job.title.toStdString());
        job.print();
        ASSERT_TRUE(CupsSandbox::waitForJobsTitled(job.queue, job.title, 1));
        ASSERT_TRUE(scheduler.pause());
        QElapsedTimer waited;
        waited.start();
        try {
            job.print();
            ADD_FAILURE() << "printed on a stopped scheduler";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.description().endsWith(noAnswer)) << failure.description().toStdString();
        }
        // One wait, and the second of libcups's wait for the scheduler to say it takes the
        // request.
        EXPECT_LT(waited.elapsed(), qint64(wait * 1000) + 2000);
        ASSERT_TRUE(scheduler.resume());
        job.print();
        EXPECT_TRUE(CupsSandbox::waitForJobsTitled(job.queue, job.title, 2));
    }
}

} // namespace
