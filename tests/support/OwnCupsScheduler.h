#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A CUPS scheduler of one test's own (scripts/with-cups, with the same queues as the shared
// one), for tests that add, remove, stop or reject queues: the tests CTest runs beside it on
// the shared scheduler never see what it does to its queues, and it sees nothing of theirs.
// While the object lives, libcups, Qt's printer classes, CupsSandbox and the CUPS commands
// this process starts all talk to it; afterwards to the shared scheduler again.
class OwnCupsScheduler {
public:
    // directives: further lines for its cupsd.conf ("Timeout 2").
    explicit OwnCupsScheduler(const QString &directives = QString());
    ~OwnCupsScheduler();
    OwnCupsScheduler(const OwnCupsScheduler &) = delete;
    OwnCupsScheduler &operator=(const OwnCupsScheduler &) = delete;

    // Empty once the scheduler runs; otherwise why it did not start.
    QString failure() const { return failure_; }

    // A raw queue that saves its jobs as the others do (CupsSandbox::waitForOutput).
    void addQueue(const QString &name) const;
    void removeQueue(const QString &name) const;
    // The requests the scheduler has answered so far, one line each, as its access log
    // holds them ("... \"POST /printers/TolvanePDF HTTP/1.1\" 200 ... Print-Job successful-ok").
    QStringList requestsLogged() const;
    // Stops the scheduler's process (SIGSTOP), as a hung scheduler is: connections are still
    // taken by the system, and nothing is read or answered; resume() lets it go on.
    bool pause() const;
    bool resume() const;

private:
    QProcess scheduler_;
    QString failure_;
    QString accessLog_;
    qint64 schedulerPid_ = 0;
    QByteArray sharedServer_;
    QByteArray sharedOutput_;
};
