#pragma once

#include <QString>
#include <QStringList>

// Moves the calling thread, and every thread and program it starts afterwards, into a
// network of its own: its loopback interface up, with the given IPv4 addresses added to
// it, which stand in for other machines (they are not loopback addresses). Needs the
// right to make network namespaces (root); the reason it failed otherwise, or "" when it
// worked. Call it before the program under test starts and before any socket is opened.
QString enterPrivateNetwork(const QStringList &otherMachines);
