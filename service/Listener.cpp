#include "service/Listener.h"

void Listener::incomingConnection(qintptr descriptor)
{
    auto *socket = new ClientSocket(this);
    // A socket that could not be taken over is unconnected; its handler closes it.
    socket->adopt(descriptor);
    addPendingConnection(socket);
}
