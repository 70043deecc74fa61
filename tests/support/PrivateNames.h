#pragma once

#include <QByteArray>
#include <QString>

// Gives the calling thread, and every thread and program it starts afterwards, a view of
// the files of its own in which /etc/hosts and /etc/resolv.conf hold the given text, so
// that names resolve as a test sets them (a name with two addresses, a name server that
// never answers). Needs the right to make mount namespaces (root); the reason it failed
// otherwise, or "" when it worked. Call it before anything looks a name up.
QString enterPrivateNames(const QByteArray &hosts, const QByteArray &resolvConf);
