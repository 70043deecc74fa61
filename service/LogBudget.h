#pragma once

#include "service/DuvaEvent.h"

#include <QHash>
#include <QList>
#include <QString>

// What peers may make the request log write in one period (a minute) of the lines of
// requests that printed nothing (refusals, static files, other methods, closings, the
// counts of repeated refusals): each peer at most PeerLines lines and PeerBytes bytes, and
// all such lines together at most AllLines and AllBytes. A peer is the client's address,
// or the /64 network of an IPv6 address (one machine may hold any number of those); lines
// without an address count towards all lines only. The lines beyond are left out and
// counted: at the end of the period one line for each of at most MaxPeerCountLines peers,
// and one line for all the rest, say how many lines and bytes were left out, and how many
// requests and refusals they stood for.
//
// The log is where a person looks for a print, and the hospital's page shares its
// addresses (127.0.0.1, ::1, the workstation's own) with any other page in the browser:
// the line of a request whose document ran, a document's failure or warning, and the
// service's start and stop are always written and spend nothing of the budget. Documents
// run one at a time, so those lines come only as fast as documents do.
//
// Both budgets lie far above a workstation's busiest minute (a page loading its static
// files): a flood from one address adds at most one budget and a line a minute, one of a
// thousand addresses the budget of all and some hundred lines, and memory holds at most
// MaxPeers peers.
class LogBudget {
public:
    static constexpr qint64 PeerLines = 300;
    static constexpr qint64 PeerBytes = 40 * 1024;
    static constexpr qint64 AllLines = 1000;
    static constexpr qint64 AllBytes = 160 * 1024;
    static constexpr qsizetype MaxPeers = 1000;
    static constexpr qsizetype MaxPeerCountLines = 100;

    // True when the event's line, bytes long, is to be written; false when it was
    // counted instead.
    bool admit(const DuvaEvent &event, qint64 bytes);
    // The line is written whatever any peer sent, and counts towards no budget.
    static bool alwaysWritten(const DuvaEvent &event);
    // The count lines of the period that ends here, over periodText; the next begins.
    QList<DuvaEvent> takeCounts(const QString &periodText);
    // Nothing was written or left out since the period began.
    bool isEmpty() const { return all_.lines == 0 && beyondAll_.lines == 0 && peers_.isEmpty(); }

    // "1 min", or the seconds of a shorter period.
    static QString periodText(int ms);

private:
    struct Spent {
        qint64 lines = 0;
        qint64 bytes = 0;
        qint64 events = 0;  // requests and refusals the lines stood for
        void add(const DuvaEvent &event, qint64 lineBytes);
        void add(const Spent &other);
    };
    struct Peer {
        QString shown;  // the address, or the network "prefix::/64"
        Spent spent;
        Spent beyond;
    };

    static QString peerKey(const QString &address);
    static DuvaEvent countLine(const QString &address, const QString &whose, const Spent &beyond,
                               const QString &periodText);

    QHash<QString, Peer> peers_;
    QString lastAddress_;  // the address of the last line that has a peer, and its key
    QString lastKey_;
    Spent all_;
    Spent beyondAll_;
};
