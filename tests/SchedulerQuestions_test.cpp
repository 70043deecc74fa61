// What Qt's printer classes and libcups's own connections ask the scheduler waits no
// longer than the scheduler's bound, once a request, with a line that names the question
// and the seconds; what the question was for never happens late.
#include "data/ProgramPaths.h"
#include "printing/output/CupsConnection.h"
#include "printing/output/PlainTextPrinter.h"
#include "printing/output/RawPrintJob.h"
#include "printing/output/ReportPrinters.h"
#include "printing/shell/ReportPreview.h"
#include "printing/shell/ReportWindow.h"
#include "tests/support/CupsSandbox.h"
#include "tests/support/HoldingRelay.h"
#include "tests/support/OwnCupsScheduler.h"
#include "tests/support/RegisterPreviewWindow.h"
#include "tests/support/Patience.h"
#include "tests/support/ScriptedOperator.h"
#include "text/Failure.h"
#include "text/FailureLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

// The test's bound, in seconds. SetUp hands it to CupsConnection, and both the time limits and the
// "within %2 s" texts are computed from it, so they change together.
constexpr int boundSeconds = 3;

// The bound and the sink are process-wide, so each test sets them up and TearDown takes them back.
// What is reported through FailureLine meanwhile collects in lines, where a test can check how
// many lines came, in which order and with what wording.
class SchedulerQuestions : public testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_CUPS_SANDBOX();
        ProgramPaths::setDriveRoot(drive.path());
        ProgramPaths::setAppDir(TOLVANE_SOURCE_DIR "/tests/fixtures");
        CupsConnection::setTimeoutSeconds(boundSeconds);
        FailureLine::installSink([this](FailureLine::Kind, const QString &line) { lines << line; });
    }

    void TearDown() override
    {
        // The installed sink captures this fixture, so it has to go before the fixture does; a
        // line reported later would be appended to a destroyed list.
        FailureLine::installSink({});
        CupsConnection::setTimeoutSeconds(CupsConnection::TimeoutSeconds);
        CupsConnection::close();
    }

    // The test's name and the process id make the title unique, so a search by title on a shared
    // queue does not count the jobs of another test or of another run.
    QString title(const QString &what) const
    {
        return QStringLiteral("%1-%2-%3")
            .arg(what, testing::UnitTest::GetInstance()->current_test_info()->name())
            .arg(QCoreApplication::applicationPid());
    }

    // A plain-text card on the printer: the failure it ends with, or "" when it printed.
    static QString cardOn(const QString &printer, const QString &documentName)
    {
        PlainTextPrinter card;
        card.chooseByName(printer);
        card.setDocumentName(documentName);
        card.printLine(QStringLiteral("KARTU PASIEN"));
        try {
            // Only this call stands inside the try: its Failure becomes the returned text, while
            // one thrown by choosing the printer or adding the line would leave the helper and
            // fail the test.
            card.endDoc();
        } catch (const Failure &failure) {
            return failure.description();
        }
        return {};
    }

    QTemporaryDir drive;
    ScriptedOperator person;
    QStringList lines;
};

// Less than two waits of the bound: the request waited once at most.
constexpr qint64 oneWaitMs = 2 * boundSeconds * 1000;

TEST_F(SchedulerQuestions, AStoppedSchedulerHoldsAPreviewForOneWaitAndItShowsOnTheDocumentsOwnPaper)
{
    const OwnCupsScheduler scheduler;
    ASSERT_EQ(scheduler.failure(), QString());
    const QString server = QString::fromUtf8(cupsServer());
    // Paused before the window is first asked for, so that even the first question of the preview
    // meets a scheduler that does not answer.
    ASSERT_TRUE(scheduler.pause());
    person.screen = true;

    QElapsedTimer waited;
    waited.start();
    RegisterPreviewWindow &window = ReportWindow::instance<RegisterPreviewWindow>();
    window.Lihat();
    // With a bound of 3 s the limit is 6000 ms: one wait of about 3 s passes, while a second full
    // wait would reach it.
    EXPECT_LT(waited.elapsed(), oneWaitMs);
    EXPECT_GT(window.ReportViewer1->pageCount(), 0);
    // An ASSERT, because the checks below index both lines and at() on a shorter list would abort
    // the whole program. The first line is the question that timed out, the second the preview's
    // decision not to ask another.
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("the print scheduler %1 gave no answer within %2 s to the question "
                                                    "for the list of printers: no printer is listed")
                                         .arg(server)
                                         .arg(boundSeconds)))
        << lines.at(0).toStdString();
    // The second line is matched in pieces, since the seconds between "asked " and " s ago" depend
    // on how the run went.
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("preview: the print scheduler %1 has not answered the question for "
                                                    "the list of printers, asked ")
                                         .arg(server)))
        << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral(" s ago and given up after %1 s; the question for the preview's "
                                                    "printer, the default one is not asked")
                                         .arg(boundSeconds)))
        << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral("the preview shows the document's own paper, with no printer's margins")))
        << lines.at(1).toStdString();
    // If closing leaves the window to deleteLater, it goes only when a DeferredDelete event is
    // delivered. No event loop is running here, so the next line delivers such events by hand.
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A card on a "file:" printer asks the scheduler nothing.
    QTemporaryDir folder;
    waited.start();
    EXPECT_EQ(cardOn(QStringLiteral("file:") + folder.path(), title(QStringLiteral("kartu"))), QString());
    // Tighter than the limit above: less than one bound, so not even a single wait fits in,
    // although the scheduler is still paused.
    EXPECT_LT(waited.elapsed(), qint64(boundSeconds) * 1000);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);

    // Once the scheduler answers the question it was left with, it is asked again.
    ASSERT_TRUE(scheduler.resume());
    // Asked repeatedly, because the answer need not be there at the moment of resuming; the first
    // list that is not empty ends the polling.
    EXPECT_TRUE(QTest::qWaitFor([] { return !ReportPrinters::installedNames().isEmpty(); }, Patience::UntilHungMs));
    // Still the one line from the window: neither the card nor the repeated questions added
    // another that mentions the preview.
    EXPECT_EQ(lines.filter(QStringLiteral("preview")).size(), 1) << lines.join(u'\n').toStdString();
}

TEST_F(SchedulerQuestions, ADriverTheSchedulerDoesNotGiveFailsAPlainTextCardWithinTheBoundAndNothingPrintsLate)
{
    const QString queue = CupsSandbox::pdfQueue();
    // The pattern matches the first line of an HTTP request for a queue's driver file, such as
    // "GET /printers/name.ppd HTTP/1.1". The relay is built from cupsServer() before libcups is
    // pointed at the relay itself, or it would be given the wrong server to pass requests to.
    HoldingRelay relay(cupsServer(), QRegularExpression(QStringLiteral("^GET /printers/[^ ]*\\.ppd ")), true);
    ASSERT_FALSE(relay.path().isEmpty());
    cupsSetServer(relay.path().constData());
    // A guard, so that libcups returns to its default server even when an ASSERT leaves the test
    // early. Declared after the relay, it runs before the relay is destroyed.
    const auto sharedScheduler = qScopeGuard([] { cupsSetServer(nullptr); });
    const QString held = title(QStringLiteral("tertahan"));

    QElapsedTimer waited;
    waited.start();
    const QString failed = cardOn(queue, held);
    EXPECT_TRUE(failed.endsWith(QStringLiteral("%1: the printer \"%2\" did not get the job: the print scheduler %3 gave no "
                                               "answer within %4 s to the question for the paper of its driver")
                                    .arg(held, queue, QString::fromUtf8(relay.path()))
                                    .arg(boundSeconds)))
        << failed.toStdString();
    EXPECT_LT(waited.elapsed(), oneWaitMs);
    // One request was caught, which shows that the card did ask for the driver and did not ask
    // again after the wait.
    EXPECT_EQ(relay.held(), 1);

    // The held question ends; the next card asks again, gets the driver and prints, the
    // first never.
    relay.release();
    const QString next = title(QStringLiteral("berikut"));
    QString failure;
    // A card may still fail while the held question is ending, so it is tried until one prints.
    // The last failure is kept for the message, and polling stops at the first success, which is
    // why exactly one job is expected below.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (failure = cardOn(queue, next)).isEmpty(); }, Patience::UntilHungMs))
        << failure.toStdString();
    EXPECT_TRUE(CupsSandbox::waitForJobsTitled(queue, next, 1));
    // Checked only after the later card's job has been seen, so a late job of the first card has
    // had its chance to appear.
    EXPECT_EQ(CupsSandbox::jobsTitled(queue, held), QList<int>());
}

// An instance is the user's own options in lpoptions: a job on it needs no list of
// printers, which this scheduler never gives.
TEST_F(SchedulerQuestions, AJobOnAnInstancePrintsWhileTheSchedulerGivesNoListOfPrinters)
{
    const QString queue = CupsSandbox::rawQueue();
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral(".cups"));
    QFile options(home.filePath(QStringLiteral(".cups/lpoptions")));
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    // Defines the instance "gangguan" of the raw queue in the user's own options file, below the
    // temporary folder that HOME is about to name.
    options.write(("Dest " + queue + "/gangguan copies=1\n").toUtf8());
    options.close();
    const QByteArray ownHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const auto homeAgain = qScopeGuard([&] { qputenv("HOME", ownHome); });
    // CUPS-Get-Default and CUPS-Get-Printers, after the IPP version of the request.
    HoldingRelay relay(cupsServer(), QRegularExpression(QStringLiteral("[\\x01\\x02][\\x00-\\x02]\\x40[\\x01\\x02]")), false);
    ASSERT_FALSE(relay.path().isEmpty());
    cupsSetServer(relay.path().constData());
    const auto sharedScheduler = qScopeGuard([] { cupsSetServer(nullptr); });
    const QString label = title(QStringLiteral("instans"));

    QElapsedTimer waited;
    waited.start();
    RawPrintJob::print(queue + QStringLiteral("/gangguan"), label, "^XA^XZ", QStringLiteral("CetakLabelEtiket"));
    // Less than one bound, so the job did not sit out a wait for the list of printers.
    EXPECT_LT(waited.elapsed(), qint64(boundSeconds) * 1000);
    EXPECT_TRUE(CupsSandbox::waitForJobsTitled(queue, label, 1));
    EXPECT_EQ(relay.held(), 0);
    // "lain" is not in the options file, so naming it fails instead of printing on the plain
    // queue.
    EXPECT_THROW(
        RawPrintJob::print(queue + QStringLiteral("/lain"), label, "^XA^XZ", QStringLiteral("CetakLabelEtiket")), Failure);
    EXPECT_EQ(lines, QStringList());

    // The list itself is what the scheduler does not give.
    EXPECT_EQ(ReportPrinters::installedNames(), QStringList());
    // Shows that the relay's pattern does catch the question for the list; without this, the count
    // of 0 after printing would prove nothing.
    EXPECT_GE(relay.held(), 1);
    relay.release();
}

} // namespace
