/*
 * Builds a network namespace with the ip command, joins it to the test's network by a veth pair
 * and relays TCP connections from inside it to a server on loopback. The constructor does all the
 * setting up and leaves the first error in failure_; the relay then runs on its own thread until
 * the destructor wakes it through stopPipe_. drop() and restore() only add and delete a firewall
 * table inside the namespace, so the relay itself knows nothing of them.
 */
#include "tests/support/DroppedNetwork.h"
#include "tests/support/Patience.h"

#include <QCoreApplication>
#include <QProcess>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <vector>

namespace {

// Shared by drop() and restore(): deleting the table by name takes both its chains along. Tables
// belong to their namespace, so test processes running side by side can use the same name.
constexpr const char *NftTable = "tolvane_dropped";

// One relayed connection: the client's end in the namespace and the server's end here,
// each with the bytes read from the other that it has not taken yet.
struct RelayedPair {
    int client = -1;
    int server = -1;
    QByteArray toClient, toServer;
};

// Gives a non-blocking descriptor that the caller must close, or -1. The flag is set only after
// connect(), which would otherwise return before the outcome is known.
int serverConnection(quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
}

// Moves what from can give into pending, and what pending holds into to as far as it takes
// it. False when from has closed or either end broke.
bool pass(int from, QByteArray &pending, int to, bool readable)
{
    if (readable) {
        char buffer[16384];
        // At most one buffer is read per call; poll() reports the socket again while more is
        // waiting, so a busy connection does not hold up the others.
        const ssize_t got = read(from, buffer, sizeof buffer);
        // Zero bytes mean the other side has closed, while EAGAIN only means that there is nothing
        // to read now.
        if (got == 0 || (got < 0 && errno != EAGAIN))
            return false;
        if (got > 0)
            pending.append(buffer, got);
    }
    if (!pending.isEmpty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; the signal would by
        // default end the whole test process. Of 10000 pending bytes send() may take 6000: the
        // other 4000 stay at the front for the next round.
        const ssize_t sent = send(to, pending.constData(), size_t(pending.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN)
            return false;
        if (sent > 0)
            pending.remove(0, sent);
    }
    return true;
}

} // namespace

DroppedNetwork::DroppedNetwork(quint16 serverPort) : serverPort_(serverPort)
{
    const qint64 pid = QCoreApplication::applicationPid();
    namespace_ = QStringLiteral("tolvane-%1").arg(pid);
    // The remainder keeps the name to nine characters at most, within the 15 that Linux allows for
    // an interface.
    hostLink_ = QStringLiteral("tvh%1").arg(pid % 1000000);
    namespaceLink_ = QStringLiteral("tvn%1").arg(pid % 1000000);
    // A /30 of 10.231.0.0/16 of this process's own, so that tests beside it do not meet.
    const qint64 block = pid % 16384;
    // Four addresses go to each block and 64 blocks to each value of the third part. Process 20000
    // has block 3616, so the third part is 56 and first is 128: the host's address ends in 129 and
    // the namespace's in 130. The highest block, 16383, gives 255 and 252, still within range.
    const QString net = QStringLiteral("10.231.%1.").arg(block / 64);
    const int first = int(block % 64) * 4;
    const QString hostAddress = net + QString::number(first + 1);
    address_ = net + QString::number(first + 2);

    if (geteuid() != 0) {
        failure_ = QStringLiteral("a network namespace needs root");
        return;
    }
    if (!run({QStringLiteral("netns"), QStringLiteral("add"), namespace_})) {
        // An empty name tells the destructor that there is no namespace of this object's to
        // delete.
        namespace_.clear();
        return;
    }
    const QString ns = namespace_;
    // The steps stop at the first that fails, and their order matters: the link's far end must be
    // in the namespace before "-n" can find it there to give it an address. Listing the tables
    // changes nothing; it shows now, and not at the first drop(), whether nft can run.
    const bool made =
        run({QStringLiteral("link"), QStringLiteral("add"), hostLink_, QStringLiteral("type"), QStringLiteral("veth"),
             QStringLiteral("peer"), QStringLiteral("name"), namespaceLink_})
        && run({QStringLiteral("link"), QStringLiteral("set"), namespaceLink_, QStringLiteral("netns"), ns})
        && run({QStringLiteral("addr"), QStringLiteral("add"), hostAddress + QStringLiteral("/30"), QStringLiteral("dev"),
                hostLink_})
        && run({QStringLiteral("link"), QStringLiteral("set"), hostLink_, QStringLiteral("up")})
        && run({QStringLiteral("-n"), ns, QStringLiteral("addr"), QStringLiteral("add"), address_ + QStringLiteral("/30"),
                QStringLiteral("dev"), namespaceLink_})
        && run({QStringLiteral("-n"), ns, QStringLiteral("link"), QStringLiteral("set"), namespaceLink_, QStringLiteral("up")})
        && run({QStringLiteral("-n"), ns, QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up")})
        && run({QStringLiteral("netns"), QStringLiteral("exec"), ns, QStringLiteral("nft"), QStringLiteral("list"),
                QStringLiteral("tables")});
    if (made)
        startRelay();
}

DroppedNetwork::~DroppedNetwork()
{
    if (relay_.joinable()) {
        // The relay sleeps in poll() without a time limit, so only this byte makes it look up and
        // leave. The pipe is closed after the join, because the thread watches it until then.
        const char stop = 0;
        (void)!write(stopPipe_[1], &stop, 1);
        relay_.join();
    }
    for (const int fd : stopPipe_) {
        if (fd >= 0)
            close(fd);
    }
    // The namespace's end of the link goes with it, and the other end with that.
    if (!namespace_.isEmpty())
        QProcess::execute(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("delete"), namespace_});
}

bool DroppedNetwork::drop()
{
    // The port is the relay's, not the server's, and arg() puts it into both chains: packets to it
    // are dropped on the way in, and packets from it on the way out. The relay's connections to
    // the server run outside the namespace and are not touched.
    const QByteArray rules = QStringLiteral("table inet %1 {\n"
                                            "  chain in { type filter hook input priority -300; tcp dport %2 drop; }\n"
                                            "  chain out { type filter hook output priority -300; tcp sport %2 drop; }\n"
                                            "}\n")
                                 .arg(QLatin1String(NftTable))
                                 .arg(port_)
                                 .toUtf8();
    return run({QStringLiteral("netns"), QStringLiteral("exec"), namespace_, QStringLiteral("nft"), QStringLiteral("-f"),
                QStringLiteral("-")},
               rules);
}

bool DroppedNetwork::restore()
{
    // Fails when there is no table, as before the first drop().
    return run({QStringLiteral("netns"), QStringLiteral("exec"), namespace_, QStringLiteral("nft"), QStringLiteral("delete"),
                QStringLiteral("table"), QStringLiteral("inet"), QLatin1String(NftTable)});
}

bool DroppedNetwork::run(const QStringList &arguments, const QByteArray &input)
{
    QProcess ip;
    // Error messages arrive with the ordinary output, so that readAll() below finds them for
    // failure_.
    ip.setProcessChannelMode(QProcess::MergedChannels);
    ip.start(QStringLiteral("ip"), arguments);
    if (ip.waitForStarted(Patience::UntilHungMs)) {
        ip.write(input);
        // "nft -f -" reads its rules to the end of its input, so it would wait for ever if the
        // channel stayed open.
        ip.closeWriteChannel();
    }
    if (!ip.waitForFinished(Patience::UntilHungMs) || ip.exitStatus() != QProcess::NormalExit || ip.exitCode() != 0) {
        if (failure_.isEmpty()) {
            // QProcess reports UnknownError when nothing went wrong with the process itself: the
            // command ran and refused, and its own output says why. Otherwise errorString() tells
            // what kept it from starting or finishing.
            const bool ran = ip.error() == QProcess::UnknownError;
            failure_ = QStringLiteral("ip %1: %2")
                           .arg(arguments.join(u' '), ran ? QString::fromLocal8Bit(ip.readAll()).trimmed() : ip.errorString());
        }
        return false;
    }
    return true;
}

bool DroppedNetwork::startRelay()
{
    // A socket belongs to the network of the thread that makes it: the listener is made in
    // the namespace, and this thread goes back to its own network at once.
    const int own = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int inside = open(("/run/netns/" + namespace_.toUtf8()).constData(), O_RDONLY | O_CLOEXEC);
    int listener = -1;
    if (own >= 0 && inside >= 0 && setns(inside, CLONE_NEWNET) == 0) {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at 0, so the system picks a free one, and getsockname() reads it back
        // for port_.
        inet_pton(AF_INET, address_.toLatin1().constData(), &address.sin_addr);
        socklen_t length = sizeof address;
        if (listener >= 0
            && (bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(listener, 16) != 0
                || getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)) {
            close(listener);
            listener = -1;
        }
        port_ = ntohs(address.sin_port);
        // Going on would leave the rest of the test on the namespace's network, so the process
        // ends here.
        if (setns(own, CLONE_NEWNET) != 0)
            qFatal("cannot go back to the test's own network");
    }
    for (const int fd : {own, inside}) {
        if (fd >= 0)
            close(fd);
    }
    if (listener < 0 || pipe2(stopPipe_, O_CLOEXEC) != 0) {
        failure_ = QStringLiteral("the relay in the namespace cannot listen: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        if (listener >= 0)
            close(listener);
        return false;
    }
    // The listener now belongs to the thread, and relay() closes it. The thread starts after the
    // return to the test's own network and inherits it, so the sockets it opens to the server are
    // made there.
    relay_ = std::thread([this, listener] { relay(listener); });
    return true;
}

void DroppedNetwork::relay(int listener)
{
    // Keyed by the client's descriptor, which is also what the poll list holds, so an event leads
    // straight to its pair.
    std::map<int, RelayedPair> pairs;
    const auto end = [&](std::map<int, RelayedPair>::iterator pair) {
        close(pair->second.client);
        close(pair->second.server);
        return pairs.erase(pair);
    };
    for (;;) {
        // Made anew each round: the stop pipe at 0, the listener at 1, then client and server of
        // each pair at 2 and 3, 4 and 5, and so on. POLLOUT is asked only while bytes are pending,
        // since an idle socket can nearly always be written and poll() would return at once each
        // time.
        std::vector<pollfd> watched{{stopPipe_[0], POLLIN, 0}, {listener, POLLIN, 0}};
        for (const auto &[key, pair] : pairs) {
            watched.push_back({pair.client, short(POLLIN | (pair.toClient.isEmpty() ? 0 : POLLOUT)), 0});
            watched.push_back({pair.server, short(POLLIN | (pair.toServer.isEmpty() ? 0 : POLLOUT)), 0});
        }
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
            break;
        if (watched[0].revents)
            break;
        for (std::size_t at = 2; at + 1 < watched.size(); at += 2) {
            const auto pair = pairs.find(watched[at].fd);
            RelayedPair &ends = pair->second;
            // A hang-up or error counts as readable, so that the read meets it and the pair is
            // ended; left alone, it would wake every later poll().
            const bool up = pass(ends.client, ends.toServer, ends.server, watched[at].revents & (POLLIN | POLLHUP | POLLERR))
                            && pass(ends.server, ends.toClient, ends.client,
                                    watched[at + 1].revents & (POLLIN | POLLHUP | POLLERR));
            if (!up)
                end(pair);
        }
        if (watched[1].revents & POLLIN) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            // When the server takes no connection, the client's is closed at once and not left
            // hanging.
            const int server = client >= 0 ? serverConnection(serverPort_) : -1;
            if (server >= 0)
                pairs[client] = {client, server, {}, {}};
            else if (client >= 0)
                close(client);
        }
    }
    for (auto pair = pairs.begin(); pair != pairs.end();)
        pair = end(pair);
    close(listener);
}
