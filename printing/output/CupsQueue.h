#pragma once

#include "printing/output/PrintTarget.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The one way a job reaches a CUPS queue, checked at both ends. A job asks the scheduler
// twice: once about its queue alone (never the list of every queue, which grows with each
// network printer of a workstation), and once to print, the document in the same request.
// So a queue deleted, renamed, stopped or made to reject jobs is noticed by the next job.
// A stopped queue (CUPS stops one by itself when the printer faults, a paper jam) still
// takes jobs and holds them until it is started again, so it gets the job, with a warning
// line that it waits there.
class CupsQueue {
public:
    using Send = std::function<void(const CupsQueue &queue)>;

    // The scheduler's name of the queue a printer name means (the part before an
    // instance's "/").
    static QByteArray queueOf(const QString &printerName);

    // What the scheduler says now of the queue a printer name means.
    static CupsQueue ask(const QString &printerName);

    // Asks about the target's queue, then takes the job (take()).
    static void submit(const PrintTarget &target, const Send &send);
    // Runs send, which hands the job to the scheduler (CupsJob) on this queue. Throws
    // Failure naming the target before send when the scheduler could not be asked (it
    // cannot be reached or gave no answer: "did not get the job: why"), has no queue of
    // exactly the target's printer name or the queue rejects jobs; send throws when the
    // scheduler refuses the job.
    void take(const PrintTarget &target, const Send &send) const;

    // Whether the scheduler has a queue of exactly that name, case included (the scheduler
    // itself finds a queue by its name in any case).
    bool isInstalled() const { return installed_; }
    // False when the scheduler could not be asked (then it is not installed either).
    bool answered() const { return unanswered_.isEmpty(); }
    // The queue's address, and the path on the scheduler that requests about it go to.
    const QByteArray &uri() const { return uri_; }
    const QByteArray &resource() const { return resource_; }
    // What the scheduler says of the queue's configuration (its identity, when it was last
    // configured, its default paper): the same text while nobody changed the queue's driver
    // or defaults. Empty when the scheduler does not say.
    const QByteArray &configuration() const { return configuration_; }

    // The failure of a job the scheduler refused, with the reason it last gave this
    // thread (libcups keeps the scheduler's status per thread).
    static Failure refusal(const PrintTarget &target);

private:
    bool installed_ = false;
    bool accepting_ = false;
    bool stopped_ = false;
    // Why the scheduler could not be asked; empty when it answered (that it has no such
    // queue, too).
    QString unanswered_;
    // What the scheduler says of the queue ("Paper jam", the reason given to cupsreject); may be empty.
    QString message_;
    QByteArray uri_;
    QByteArray resource_;
    QByteArray configuration_;
};
