#pragma once

#include "tests/support/Patience.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The private CUPS scheduler that scripts/with-cups runs beside the tests (CUPS_SERVER
// names its socket): its queues, what it lists, the jobs it took and the files they
// came out as. Tests that print on real queues skip, saying why, when it is not there.
class CupsSandbox {
public:
    // Empty when scripts/with-cups named its scheduler; otherwise why the tests cannot
    // use one.
    static QString missing();

    static QString pdfQueue() { return queue("TOLVANE_CUPS_PDF_QUEUE"); }
    static QString rawQueue() { return queue("TOLVANE_CUPS_RAW_QUEUE"); }
    static QString postScriptQueue() { return queue("TOLVANE_CUPS_POSTSCRIPT_QUEUE"); }
    static QString stoppedQueue() { return queue("TOLVANE_CUPS_STOPPED_QUEUE"); }
    static QString rejectingQueue() { return queue("TOLVANE_CUPS_REJECTING_QUEUE"); }
    static QString refusingQueue() { return queue("TOLVANE_CUPS_REFUSING_QUEUE"); }

    // The queues as the scheduler's own client lists them (lpstat -e).
    static QStringList listedQueues();
    // The ids of the jobs, finished or not, that the queue took under that title.
    static QList<int> jobsTitled(const QString &queue, const QString &title);
    // Waits until the job has come out of the queue's backend; its file, or the empty
    // text when none came within the time.
    static QString waitForOutput(const QString &queue, int job, int timeoutMs = Patience::UntilHungMs);
    // Waits until count jobs titled so have come out of the queue's backend, found by their
    // files alone, so that waiting asks the scheduler nothing; false when they did not come
    // within the time.
    static bool waitForJobsTitled(const QString &queue, const QString &title, int count, int timeoutMs = Patience::UntilHungMs);
    // The options the queue's backend was given with a job that came out (waitForOutput),
    // as the scheduler passes them on: "name=value", "name" or "noname" for a yes or no.
    static QStringList jobOptions(const QString &queue, int job);
    // The text of a PDF, as pdftotext reads it, pages parted by form feeds.
    static QString pdfText(const QString &path);

private:
    static QString queue(const char *variable);
};

// Skips the running test, saying why, when the private scheduler is not there.
#define SKIP_WITHOUT_CUPS_SANDBOX()                                                                                    \
    do {                                                                                                               \
        if (const QString why = CupsSandbox::missing(); !why.isEmpty())                                                \
            GTEST_SKIP() << why.toStdString();                                                                         \
    } while (false)
