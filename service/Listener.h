#pragma once

#include "service/ClientSocket.h"

#include <QTcpServer>

// The listening socket: every connection it accepts is a ClientSocket, which keeps the
// client's address from the moment of the accept.
class Listener : public QTcpServer {
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

    ClientSocket *nextClient() { return static_cast<ClientSocket *>(nextPendingConnection()); }

protected:
    void incomingConnection(qintptr descriptor) override;
};
