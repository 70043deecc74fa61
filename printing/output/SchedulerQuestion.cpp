/*
 * Runs a blocking libcups or Qt question on a detached thread and waits for it for a limited time.
 * The caller and the thread share an Asked record, through which the thread reports that it is
 * done and the caller that it has given up. Given-up questions are counted per scheduler in a
 * table shared by all threads; while a count is above zero, waitFor() refuses new questions to
 * that scheduler at once. The reason for a refusal or a timeout is kept per calling thread for
 * noAnswer().
 */
#include "printing/output/SchedulerQuestion.h"

#include "printing/output/CupsConnection.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QPrinter>

#include <cups/cups.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <thread>

namespace {

// Held by shared_ptr on both sides, since either the caller or the thread may finish last. The
// mutex guards done, abandoned and failure.
struct Asked {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    // The caller stopped waiting: the scheduler counts as unanswered until it is done.
    bool abandoned = false;
    std::exception_ptr failure;
};

// What libcups keeps per thread and a question must ask with.
struct SchedulerOfCaller {
    // These initialisers read the settings of the thread that creates the object, so it must be
    // created on the caller's thread; apply() then runs on the asking thread.
    QByteArray server = cupsServer();
    int port = ippPort();
    http_encryption_t encryption = cupsEncryption();
    QByteArray user = cupsUser();

    void apply() const
    {
        cupsSetServer(server.constData());
        ippSetPort(port);
        cupsSetEncryption(encryption);
        cupsSetUser(user.constData());
    }
};

// A question that outlasted the bound and is still unanswered, by scheduler.
struct Unanswered {
    QString question;
    QDateTime asked;
    // A count, not a flag: two callers can both pass the check before either has timed out, and
    // then both questions are outstanding.
    int stillWaiting = 0;
};

std::mutex unansweredMutex;
QHash<QByteArray, Unanswered> &unanswered()
{
    static QHash<QByteArray, Unanswered> questions;
    return questions;
}

// A later question that succeeds doesn't clear this text, so it is meaningful only right after a
// question without an answer.
thread_local QString lastNoAnswer;

// A local socket that cannot exist: libcups fails to connect to it at once.
constexpr const char *noScheduler = "/dev/null/no-scheduler";

QString schedulerName(const QByteArray &server)
{
    return QStringLiteral("the print scheduler %1").arg(QString::fromUtf8(server));
}

} // namespace

bool SchedulerQuestion::waitFor(const QString &question, const std::function<void()> &ask)
{
    const SchedulerOfCaller scheduler;
    const double bound = CupsConnection::timeoutSeconds();
    {
        const std::lock_guard lock(unansweredMutex);
        const auto earlier = unanswered().constFind(scheduler.server);
        // An entry stays in the table after its question has ended, so the count decides, not the
        // presence of the entry.
        if (earlier != unanswered().cend() && earlier->stillWaiting > 0) {
            lastNoAnswer = QStringLiteral("%1 has not answered %2, asked %3 s ago and given up after %4 s; %5 is not asked")
                               .arg(schedulerName(scheduler.server), earlier->question)
                               .arg(earlier->asked.secsTo(QDateTime::currentDateTimeUtc()))
                               .arg(bound)
                               .arg(question);
            return false;
        }
    }
    auto asked = std::make_shared<Asked>();
    // Everything is captured by value, because the thread can outlive this call and its arguments.
    std::thread([asked, ask, scheduler] {
        scheduler.apply();
        std::exception_ptr failure;
        try {
            ask();
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is carried
            // to the caller instead.
            failure = std::current_exception();
        }
        bool abandoned = false;
        {
            // ask() has stored its answer before done is set under the mutex, so a caller that
            // sees done also sees the complete answer. An exception that comes after the caller
            // gave up is dropped.
            const std::lock_guard lock(asked->mutex);
            asked->done = true;
            asked->failure = failure;
            abandoned = asked->abandoned;
            asked->answered.notify_all();
        }
        if (abandoned) {
            const std::lock_guard lock(unansweredMutex);
            --unanswered()[scheduler.server].stillWaiting;
        }
    }).detach();
    const QDateTime start = QDateTime::currentDateTimeUtc();
    std::unique_lock lock(asked->mutex);
    // The predicate covers an answer that arrives before the wait begins, as well as spurious
    // wake-ups.
    if (!asked->answered.wait_for(lock, std::chrono::duration<double>(bound), [&] { return asked->done; })) {
        lastNoAnswer = QStringLiteral("%1 gave no answer within %2 s to %3").arg(schedulerName(scheduler.server)).arg(bound).arg(question);
        asked->abandoned = true;
        // Taken while asked->mutex is still held, so the thread can't see abandoned, and count
        // down, before this has counted up. The thread never holds both mutexes at once, so this
        // nesting can't deadlock.
        const std::lock_guard waiting(unansweredMutex);
        Unanswered &earlier = unanswered()[scheduler.server];
        // The newest question replaces the text and time of an earlier one, but the count carries
        // on.
        earlier = {question, start, earlier.stillWaiting + 1};
        return false;
    }
    if (asked->failure)
        std::rethrow_exception(asked->failure);
    return true;
}

QString SchedulerQuestion::noAnswer()
{
    return lastNoAnswer;
}

std::unique_ptr<QPrinter> SchedulerQuestion::printerWithoutScheduler()
{
    // QPrinter looks the default printer up as it is made; on a thread whose libcups names
    // no scheduler it finds none at once.
    std::unique_ptr<QPrinter> printer = std::async(std::launch::async, [] {
                                            // Changes the server for this new thread only; the
                                            // caller's libcups settings stay as they are.
                                            cupsSetServer(noScheduler);
                                            return std::make_unique<QPrinter>();
                                        }).get();
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}
