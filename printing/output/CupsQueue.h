#pragma once

#include "text/Failure.h"

#include <QByteArray>
#include <QString>

// What the CUPS scheduler says of a queue, asked at the moment of printing. A stopped
// queue takes jobs and holds them, and QPrinter does not look at the scheduler's answer
// when it hands a job over, so without these checks a print that never comes out, or
// one the scheduler turned away, would pass for done.
class CupsQueue {
public:
    // The scheduler's name of the queue a printer name means (the part before an
    // instance's "/").
    static QByteArray queueOf(const QString &printerName);

    // Throws Failure naming the document and the printer when the scheduler does not
    // know the queue, or the queue is stopped or rejects jobs.
    static void checkReady(const QString &printerName, const QString &documentName);
    // Throws Failure with the scheduler's reason when it refused the last job this
    // thread submitted (the scheduler's status is kept per thread by libcups).
    static void checkSubmitted(const QString &printerName, const QString &documentName);
    // The failure of a job the scheduler refused, with the reason it last gave this thread.
    static Failure refusal(const QString &printerName, const QString &documentName);
};
