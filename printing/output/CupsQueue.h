#pragma once

#include "printing/output/PrintTarget.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The one way a job reaches a CUPS queue, checked at both ends. QPrinter does not look
// at the scheduler's answer when it hands a job over, so without these checks a job the
// scheduler turned away would pass for printed. A stopped queue (CUPS stops one by itself
// when the printer faults, a paper jam) still takes jobs and holds them until it is
// started again, so it gets the job, with a warning line that it waits there.
class CupsQueue {
public:
    // The scheduler's name of the queue a printer name means (the part before an
    // instance's "/").
    static QByteArray queueOf(const QString &printerName);

    // Runs send, which hands the job to the scheduler on this thread. Throws Failure
    // naming the target before send when the scheduler does not know the queue or the
    // queue rejects jobs, and after it when the scheduler refused the job.
    static void submit(const PrintTarget &target, const std::function<void()> &send);
    // The failure of a job the scheduler refused, with the reason it last gave this
    // thread (libcups keeps the scheduler's status per thread).
    static Failure refusal(const PrintTarget &target);
};
