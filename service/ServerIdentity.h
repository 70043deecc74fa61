#pragma once

#include <QString>
#include <QStringList>

// How the server names itself in its answers and which web origin it serves: the
// "X-Powered-By:" banner and the one origin whose pages may call the endpoints (also
// sent as "Access-Control-Allow-Origin: "), and the names besides the loopback ones that
// a request's Host may give this workstation. Section [Server] of the program-folder
// Setting.ini, keys Banner, Origin and HostNames (separated by commas).
struct ServerIdentity {
    QString Banner = QStringLiteral("Tolvane");
    QString Origin = QStringLiteral("http://localhost");
    QStringList HostNames;

    // The identity the program-folder Setting.ini gives; a key that is missing or empty
    // keeps its default.
    static ServerIdentity fromSettings();
};
