/*
 * Reaches the test scheduler as a client would and watches its output on disk. Queue names and the
 * output folder are read from environment variables at each call, so no state is kept between
 * calls. A job's id, found by its title, leads to its output file, which is awaited by polling the
 * queue's folder, and to its options file in the same folder.
 */
#include "tests/support/CupsSandbox.h"

#include "tests/support/Patience.h"
#include "tests/support/PdfPages.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cups/cups.h>

namespace {

QString runAndRead(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started, so a missing tool reads as empty output.
    // The exit code is not looked at.
    if (!process.waitForFinished(Patience::UntilHungMs))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString CupsSandbox::missing()
{
    // Once the scheduler is named, a scheduler that is gone fails the tests rather than
    // skipping them.
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || qEnvironmentVariableIsEmpty("TOLVANE_CUPS_OUTPUT"))
        return QStringLiteral("no private CUPS scheduler: run the tests through scripts/test or scripts/with-cups");
    return {};
}

QString CupsSandbox::queue(const char *variable)
{
    return qEnvironmentVariable(variable);
}

QStringList CupsSandbox::listedQueues()
{
    // Skipping empty parts drops the one after the last line break, and turns a failed run into an
    // empty list.
    return runAndRead(QStringLiteral("lpstat"), {QStringLiteral("-e")}).split('\n', Qt::SkipEmptyParts);
}

QList<int> CupsSandbox::jobsTitled(const QString &queue, const QString &title)
{
    cups_job_t *jobs = nullptr;
    // The 0 asks for the jobs of all users, not just the caller's. On an error the count is -1, so
    // the loop does not run and the list stays empty.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<int> ids;
    for (int index = 0; index < count; ++index) {
        if (QString::fromUtf8(jobs[index].title) == title)
            ids << jobs[index].id;
    }
    cupsFreeJobs(count, jobs);
    return ids;
}

QString CupsSandbox::waitForOutput(const QString &queue, int job, int timeoutMs)
{
    const QDir folder(qEnvironmentVariable("TOLVANE_CUPS_OUTPUT") + QLatin1Char('/') + queue);
    // The dash keeps ids apart: "1-*" does not match a file of job 12.
    const QStringList pattern{QStringLiteral("%1-*").arg(job)};
    QDeadlineTimer deadline(timeoutMs);
    // Looks once before checking the time, so a file already there is found even with a timeout of
    // 0.
    do {
        const QStringList files = folder.entryList(pattern, QDir::Files);
        if (!files.isEmpty())
            return folder.filePath(files.first());
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return {};
}

bool CupsSandbox::waitForJobsTitled(const QString &queue, const QString &title, int count, int timeoutMs)
{
    // The backend names each job's file "<job id>-<title>.<pdf or prn>" once it is whole.
    const QDir folder(qEnvironmentVariable("TOLVANE_CUPS_OUTPUT") + QLatin1Char('/') + queue);
    const QStringList pattern{QStringLiteral("*-%1.*").arg(title)};
    QDeadlineTimer deadline(timeoutMs);
    while (folder.entryList(pattern, QDir::Files).size() < count && !deadline.hasExpired())
        QThread::msleep(50);
    // The wait ends at count or more, but only the exact number succeeds, so a surplus job gives
    // false. Files already there under the title count as well.
    return folder.entryList(pattern, QDir::Files).size() == count;
}

QStringList CupsSandbox::jobOptions(const QString &queue, int job)
{
    QFile file(QStringLiteral("%1/%2/.%3.options").arg(qEnvironmentVariable("TOLVANE_CUPS_OUTPUT"), queue).arg(job));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Line breaks and runs of blanks become one blank before the split. An empty file gives the
    // same empty list as a missing one.
    return QString::fromUtf8(file.readAll()).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString CupsSandbox::pdfText(const QString &path)
{
    // The leading "::" picks the free function; without it this method would call itself without
    // end.
    return ::pdfText(path);
}
