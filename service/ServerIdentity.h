#pragma once

#include <QString>

// How the server names itself in its answers and which web origin it serves: the
// "X-Powered-By:" banner and the one origin whose pages may call the endpoints (also
// sent as "Access-Control-Allow-Origin: "). Section [Server] of the program-folder
// Setting.ini, keys Banner and Origin.
struct ServerIdentity {
    QString Banner = QStringLiteral("Tolvane");
    QString Origin = QStringLiteral("http://localhost");

    // The identity the program-folder Setting.ini gives; a key that is missing or empty
    // keeps its default.
    static ServerIdentity fromSettings();
};
