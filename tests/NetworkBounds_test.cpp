// A login waits no longer than its bound as a whole: the name looked up, every address
// tried, the handshake; the print scheduler's name is looked up within its own bound. The test runs in a network and a view of the files of its own:
// a name server that never answers, and a name whose two addresses take no connection.
#include "data/DatabaseOptions.h"
#include "data/KoneksiSession.h"
#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "printing/output/CupsConnection.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/ReportPrinters.h"
#include "text/FailureLine.h"
#include "tests/support/PrivateNames.h"
#include "tests/support/PrivateNetwork.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int NetworkTimeoutSeconds = 4;
constexpr quint16 ServerPort = 5432;
const QStringList DeadMachines{QStringLiteral("10.77.1.1"), QStringLiteral("10.77.1.2")};
const QString NameServer = QStringLiteral("10.77.1.53");

class NetworkBounds : public testing::Test {
protected:
    void SetUp() override
    {
        if (const QString why = enterPrivateNetwork(DeadMachines + QStringList{NameServer}); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        const QByteArray hosts = "127.0.0.1 localhost\n" + DeadMachines.at(0).toLatin1() + " db.faults.invalid\n"
                                 + DeadMachines.at(1).toLatin1() + " db.faults.invalid\n";
        if (const QString why = enterPrivateNames(hosts, "nameserver " + NameServer.toLatin1() + "\n"); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ProgramPaths::setAppDir(folder.path());
        WriteAppSetting("Setting.ini", "Koneksi", "NetworkTimeout", QString::number(NetworkTimeoutSeconds));
        // A name server that reads every question and answers none.
        silentNameServer_ = listening(NameServer, 53, SOCK_DGRAM);
        // Machines that take no connection: a listener whose queue is full drops every
        // further connection's first packet, as a machine gone from the network does.
        for (const QString &machine : DeadMachines) {
            const int listener = listening(machine, ServerPort, SOCK_STREAM);
            for (int filler = 0; filler < 2; ++filler)
                held_.push_back(connectingTo(machine));
            held_.push_back(listener);
        }
    }

    void TearDown() override
    {
        for (int descriptor : held_)
            ::close(descriptor);
        if (silentNameServer_ >= 0)
            ::close(silentNameServer_);
    }

    static sockaddr_in addressOf(const QString &machine, quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        ::inet_pton(AF_INET, machine.toLatin1().constData(), &address.sin_addr);
        return address;
    }

    static int listening(const QString &machine, quint16 port, int type)
    {
        const int socket = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
        const sockaddr_in address = addressOf(machine, port);
        EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        if (type == SOCK_STREAM)
            EXPECT_EQ(::listen(socket, 0), 0);
        return socket;
    }

    static int connectingTo(const QString &machine)
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const sockaddr_in address = addressOf(machine, ServerPort);
        ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        return socket;
    }

    QTemporaryDir folder;
    int silentNameServer_ = -1;
    std::vector<int> held_;
};

} // namespace

TEST_F(NetworkBounds, EndsWithinTheNetworkTimeoutSayingWhatWaitedAndForHowLong)
{
    const struct {
        const char *host;
        const char *failure;
    } cases[] = {
        // Each address alone would have the whole timeout.
        {"db.faults.invalid", "the server gave no answer to the login within 4 s: "},
        // The resolver would ask for 10 s.
        {"db.silent.invalid", "the name \"db.silent.invalid\" was not looked up within 4 s: its name server gave no answer"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host);
        KoneksiSession session(QStringLiteral("NetworkBounds-") + QLatin1String(c.host));
        QElapsedTimer waited;
        waited.start();
        EXPECT_FALSE(session.logIn({QLatin1String(c.host), QString::number(ServerPort), QStringLiteral("tolvane"),
                                    QStringLiteral("sandi"), QStringLiteral("rs")}));
        // Less than the timeout once more: the login did not wait for each address or
        // name server try in turn.
        EXPECT_LT(waited.elapsed(), 2 * NetworkTimeoutSeconds * 1000);
        EXPECT_GE(waited.elapsed(), (NetworkTimeoutSeconds - 1) * 1000);
        EXPECT_TRUE(session.failure().startsWith(QLatin1String(c.failure))) << session.failure().toStdString();
        session.logOut();
    }
}

// The print scheduler named by a name that its name server never answers for is not
// reached within the scheduler's bound, and the job's reason names the look-up.
TEST_F(NetworkBounds, APrintSchedulerBehindASilentNameIsGivenUpWithinItsBoundSayingWhy)
{
    constexpr int bound = 3;
    CupsConnection::setTimeoutSeconds(bound);
    cupsSetServer("printer.silent.invalid");
    QElapsedTimer waited;
    waited.start();
    const CupsQueue queue = CupsQueue::ask(QStringLiteral("TolvanePDF"));
    EXPECT_LT(waited.elapsed(), 2 * bound * 1000);
    EXPECT_FALSE(queue.answered());
    EXPECT_EQ(CupsConnection::unreachable(),
              QStringLiteral("the print scheduler printer.silent.invalid cannot be reached: the name "
                             "\"printer.silent.invalid\" was not looked up within %1 s: its name server gave no answer")
                  .arg(bound));
    cupsSetServer(nullptr);
    CupsConnection::setTimeoutSeconds(CupsConnection::TimeoutSeconds);
}

// Qt's printer classes asking a print server whose machine is gone from the network wait
// the scheduler's bound, not libcups's own, and the line says so.
TEST_F(NetworkBounds, QtsPrinterListFromAnUnreachablePrintServerComesEmptyWithinTheBound)
{
    constexpr int bound = 3;
    CupsConnection::setTimeoutSeconds(bound);
    const QByteArray server = DeadMachines.at(0).toLatin1();
    cupsSetServer(server.constData());
    ippSetPort(ServerPort);
    QStringList lines;
    FailureLine::installSink([&](FailureLine::Kind, const QString &line) { lines << line; });
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(ReportPrinters::installedNames(), QStringList());
    EXPECT_LT(waited.elapsed(), 2 * bound * 1000);
    EXPECT_EQ(lines, QStringList{QStringLiteral("the print scheduler %1 gave no answer within %2 s to the question for the "
                                                "list of printers: no printer is listed")
                                     .arg(QString::fromLatin1(server))
                                     .arg(bound)});
    FailureLine::installSink({});
    cupsSetServer(nullptr);
    ippSetPort(0);
    CupsConnection::setTimeoutSeconds(CupsConnection::TimeoutSeconds);
}
