#pragma once

#include <QString>
#include <QStringList>

// A server's name looked up within a bound. The system's resolver waits on a name server
// that never answers for its own time (5 s for each try, twice, for each server it names),
// whatever the caller's bound: the name is looked up on a thread of its own, and a caller
// that waited its bound goes on without it (the look-up ends by itself; its answer is
// dropped).
namespace ServerName {

struct Addresses {
    // The numeric addresses the name has, in the resolver's order, each once.
    QStringList addresses;
    // Why there are none: the name is unknown, or the name server gave no answer in time.
    QString failure;
};

// Whether a host setting is one name or address to look up: not empty, not a local
// socket's folder, not a list.
bool isLookedUp(const QString &host);

Addresses lookUp(const QString &host, int withinMs);

} // namespace ServerName
