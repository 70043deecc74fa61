#pragma once

#include "service/DuvaEvent.h"
#include "service/LogBudget.h"

#include <QByteArray>
#include <QFile>
#include <QMetaObject>
#include <QString>
#include <QTimer>

// The request log (log.txt at the drive root): one line per server event, appended in
// the order of the events. Never truncated or rotated.
//
// While the event loop runs, lines are gathered and written to the file together at the
// end of each of its turns (before it waits, or polls, again), so a busy server makes one
// write per turn instead of one per request; a message box's own loop writes them as
// well. Outside the loop each line is written at once. close() and the destructor write
// what is left, so ending the program by its menu or by its window loses nothing.
//
// A write that fails (a full drive) keeps what was not written, says so once on standard
// error, and is tried again every second and at each turn: the file goes on exactly where
// the write stopped, so lines stay whole and in order. While the file takes nothing, up
// to MaxPendingBytes wait; lines beyond that are counted as lost.
//
// No client can fill the log: every line quotes at most MaxQuotedCharacters of each text
// a client sent (the method, the latest dynamic path, the target or what a refusal
// quotes), and every line passes the LogBudget of its minute (BudgetPeriodMs), whose
// counts of the lines left out are written as the minute ends and when the log closes.
class RequestLog {
public:
    static constexpr qsizetype MaxPendingBytes = 16 * 1024 * 1024;
    static constexpr qsizetype MaxQuotedCharacters = 200;
    // A document's failure is the program's own account, which may quote a value a client
    // sent (the database names the value it could not read).
    static constexpr qsizetype MaxDocumentCharacters = 1000;
    static constexpr int BudgetPeriodMs = 60000;

    RequestLog();
    RequestLog(const RequestLog &) = delete;
    RequestLog &operator=(const RequestLog &) = delete;
    ~RequestLog();

    // Opens the file for appending, creating it when missing; false when it cannot be.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    QString errorString() const { return file_.errorString(); }

    // Adds the event's line; latestDynamicPath is the path of the latest dynamic GET.
    void write(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath);
    // Adds the line of a document that failed, or of a job that went out with a warning:
    // the program's own event (index -1) of type 5, subtype 0 and method "FAILED" or
    // subtype 1 and method "WARNING", its text after a blank.
    void writeDocumentLine(bool warning, const QString &text, const QString &latestDynamicPath);
    // Writes the lines gathered so far to the file.
    void flush();
    // How long a period of the budget lasts (a shorter one for tests).
    void setBudgetPeriodMs(int ms) { budgetPeriod_.setInterval(ms); }

    // The text with what it quotes cut to limit characters, and how many it left out
    // said after it: what follows a cause's ": " (one within the first MaxCauseCharacters),
    // or else the whole text.
    static QString quoted(const QString &text, qsizetype limit = MaxQuotedCharacters);

    // The line as it is written, one character per byte, without its CR LF:
    // "YYYY-MM-DD HH:NN:SS, index, , type, subtype, method, " then IP, ":1237", the latest
    // dynamic path with "/" and the event's text. Control characters a client sent are
    // written as \r, \n, \t or \xHH, so no client can end a line or begin one of its own.
    static QString line(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath);

private:
    // Adds the line's bytes, made straight into the buffer they are written from.
    static void appendLine(QByteArray &bytes, const DuvaEvent &event, int clientIndex,
                           const QString &latestDynamicPath);

    void reportFailure();
    void reportRecovery();
    void writeBudgetCounts();

    static constexpr qsizetype MaxCauseCharacters = 100;

    QFile file_;
    LogBudget budget_;
    QTimer budgetPeriod_;
    QByteArray pending_;
    bool failing_ = false;
    qsizetype lostLines_ = 0;
    QTimer retry_;
    QMetaObject::Connection beforeWait_;
    QMetaObject::Connection afterPoll_;
};
