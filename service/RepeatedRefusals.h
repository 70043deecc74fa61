#pragma once

#include "service/DuvaEvent.h"

#include <QHash>
#include <QList>
#include <QString>

#include <map>

// Keeps a flood of refused requests or connections from filling the log or the memory.
//
// A refusal's text quotes at most RequestLog::MaxQuotedCharacters of what the client sent
// (what follows the cause's ": "), and says how many characters it left out. Of the
// refusals with one text from one client address, the first is logged and the rest only
// counted, until a summary says how many there were. A refusal that did not come again
// since the last summary is forgotten, so that the next one is logged whole. One address
// has at most MaxLinesPerPeer refusals of new texts logged between two summaries; the
// rest are counted, and the summary gives their count in one line of the address. At
// most MaxKinds texts are remembered (the oldest goes first, its count kept for the
// summary as one line of its address) and at most MaxPeers addresses between two
// summaries (the refusals of addresses beyond those are counted together), so memory
// stays within a few megabytes whatever comes, and nothing but a summary writes a count.
class RepeatedRefusals {
public:
    static constexpr int MaxLinesPerPeer = 20;
    static constexpr qsizetype MaxKinds = 1000;
    static constexpr qsizetype MaxPeers = 1000;

    // True when the refusal (its text quoted) is to be logged; false when it was counted
    // instead.
    bool admit(DuvaEvent &refusal);
    // One line for each refusal counted since the last call, in the refusal's own form
    // with the count after its text; periodText says over how long at most.
    QList<DuvaEvent> takeSummaries(const QString &periodText);
    bool isEmpty() const { return kinds_.empty() && peers_.isEmpty() && otherPeers_ == 0; }
    qsizetype kindCount() const { return qsizetype(kinds_.size()); }

private:
    struct Counted {
        DuvaEvent first;
        qint64 since = 0;     // refusals counted since the last summary
        quint64 order = 0;    // when it was first logged, to find the oldest
    };
    struct Peer {
        int lines = 0;        // new texts logged since the last summary
        qint64 beyond = 0;    // refusals of new texts counted past MaxLinesPerPeer
        qint64 forgotten = 0; // repeats counted of the texts forgotten to make room
    };

    static DuvaEvent summaryOf(const DuvaEvent &first, const QString &text, qint64 count, const QString &periodText);
    static DuvaEvent peerSummary(const QString &address, const QString &text, qint64 count, const QString &periodText);
    // The peer's counts, or null when the table of peers is full.
    Peer *peerOf(const QString &address);
    void forgetOldest();

    QHash<QString, Counted> kinds_;
    std::map<quint64, QString> oldestFirst_;  // order -> key of kinds_
    quint64 admitted_ = 0;
    QHash<QString, Peer> peers_;
    qint64 otherPeers_ = 0;  // refusals of addresses beyond MaxPeers since the last summary
    DuvaEvent otherPeersFirst_;
};
