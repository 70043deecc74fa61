#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A network of its own between this machine and a TCP server on it, whose packets can be
// dropped and let through again, as when a cable is pulled or a machine freezes: a
// network namespace joined to this one by a pair of virtual links, with a relay inside it
// that takes connections on the namespace's address and passes their bytes on to the
// server. A client that connects to address():port() goes over the link; drop() makes the
// namespace's firewall drop every packet of those connections, so that what the client
// sends is never acknowledged and what it waits for never comes. Needs root, iproute2 and
// nftables; failure() says why the network could not be made.
class DroppedNetwork {
public:
    explicit DroppedNetwork(quint16 serverPort);
    ~DroppedNetwork();
    DroppedNetwork(const DroppedNetwork &) = delete;
    DroppedNetwork &operator=(const DroppedNetwork &) = delete;

    // Empty when the network is up.
    const QString &failure() const { return failure_; }
    QString address() const { return address_; }
    quint16 port() const { return port_; }

    bool drop();
    bool restore();

private:
    bool run(const QStringList &arguments, const QByteArray &input = {});
    bool startRelay();
    void relay(int listener);

    QString namespace_;
    QString hostLink_, namespaceLink_;
    QString address_;
    quint16 serverPort_ = 0;
    quint16 port_ = 0;
    QString failure_;
    int stopPipe_[2] = {-1, -1};
    std::thread relay_;
};
