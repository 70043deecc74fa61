#include "service/DuvaServer.h"
#include "tests/support/Patience.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/SystemSocketClient.h"
#include "text/Failure.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct LoggedEvent {
    DuvaEvent event;
    int index;
};

// A server in this process with a folder of static files, its events recorded and its
// dynamic requests answered by `answer`.
class InProcessServer : public ::testing::Test {
protected:
    InProcessServer()
    {
        server.setVDir(vdir.path());
        QObject::connect(&server, &DuvaServer::LogEvent,
                         [this](const DuvaEvent &event, int index) { events.append({event, index}); });
        QObject::connect(&server, &DuvaServer::DynamicRequest, [this](DynamicRequestArgs &args) { answer(args); });
    }

    void listen()
    {
        port = ProgramUnderTest::freePort();
        server.StartListening(port);
    }

    std::unique_ptr<RawHttpClient> connectedClient()
    {
        auto client = std::make_unique<RawHttpClient>();
        EXPECT_TRUE(client->connectTo(port));
        return client;
    }

    QList<LoggedEvent> eventsOfType(int type) const
    {
        QList<LoggedEvent> found;
        for (const LoggedEvent &logged : events)
            if (logged.event.EventType == type)
                found.append(logged);
        return found;
    }

    // The lines the server logged as it closed connections, with this text.
    QList<LoggedEvent> closings(const QString &text) const
    {
        QList<LoggedEvent> found;
        for (const LoggedEvent &logged : eventsOfType(DuvaEvent::Request))
            if (logged.event.EventSubtype == DuvaEvent::Closed && logged.event.Text == text)
                found.append(logged);
        return found;
    }

    // Every closing line is in the one form, with the address of the client.
    static void expectClosingForm(const QList<LoggedEvent> &lines)
    {
        for (const LoggedEvent &line : lines) {
            EXPECT_EQ(line.event.Method.toStdString(), "ERROR");
            EXPECT_EQ(line.event.IP.toStdString(), "127.0.0.1");
            EXPECT_GE(line.index, 0);
        }
    }

    // What a client on system sockets receives next, the server in this process running
    // meanwhile (answers of documents are sent from its event loop).
    static QByteArray receiveServed(SystemSocketClient &client)
    {
        QByteArray bytes;
        const bool came = QTest::qWaitFor(
            [&] {
                bytes = client.receive(10);
                return !bytes.isEmpty() || client.closedByServer();
            },
            Patience::UntilHungMs);
        EXPECT_TRUE(came) << "the server neither sent anything nor closed the connection";
        return bytes;
    }

    QTemporaryDir vdir;
    DuvaServer server;
    quint16 port = 0;
    QList<LoggedEvent> events;
    std::function<void(DynamicRequestArgs &)> answer = [](DynamicRequestArgs &args) {
        args.RespStatus = 200;
        args.RespStatusText = QStringLiteral("ok");
        args.RespBody = args.URI.toUtf8();
    };
};

} // namespace

TEST_F(InProcessServer, KeepsItsPropertiesWithinTheirRules)
{
    for (int wrong : {0, 1001}) {
        SCOPED_TRACE(wrong);
        try {
            server.setMaxConnections(wrong);
            ADD_FAILURE() << "accepted";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.number(), DuvaServer::MaxConnectionsOutOfRange);
            EXPECT_EQ(failure.description().toStdString(), "MaxConnections must be 1 to 1000");
        }
        EXPECT_EQ(server.MaxConnections(), 32);
    }
    server.setMaxConnections(1000);
    EXPECT_EQ(server.MaxConnections(), 1000);

    listen();
    EXPECT_EQ(server.Port(), port);
    EXPECT_THROW(server.setVDir(QStringLiteral("elsewhere")), Failure);
    EXPECT_EQ(server.VDirPath(), vdir.path());
    try {
        server.StartListening();
        ADD_FAILURE() << "listened twice";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.number(), DuvaServer::AlreadyListening);
        EXPECT_EQ(failure.description().toStdString(), "Already listening");
    }
    // The call that failed logged no start of its own.
    const QList<LoggedEvent> service = eventsOfType(DuvaEvent::Service);
    ASSERT_EQ(service.size(), 1);
    const LoggedEvent &started = service.first();
    EXPECT_EQ(started.index, -1);
    EXPECT_EQ(started.event.EventSubtype, 0);
    EXPECT_EQ(started.event.Port, port);
    EXPECT_EQ(started.event.Text.toStdString(), "DuvaServer service started");
}

TEST_F(InProcessServer, StoppingClosesEveryConnectionAndLogsTheStop)
{
    listen();
    auto client = connectedClient();
    ASSERT_TRUE(client->get("/a?b").isValid());
    server.StopListening();
    EXPECT_TRUE(client->waitForClose());
    EXPECT_FALSE(server.isListening());
    const LoggedEvent stopped = eventsOfType(DuvaEvent::Service).last();
    EXPECT_EQ(stopped.event.EventSubtype, 1);
    EXPECT_EQ(stopped.event.Text.toStdString(), "DuvaServer service stopped");
    EXPECT_EQ(stopped.event.Port, 0);
    EXPECT_TRUE(stopped.event.IP.isEmpty());
}

TEST_F(InProcessServer, AFullPoolGivesTheHandlerOfTheConnectionThatMovedFewestBytes)
{
    server.setMaxConnections(2);
    listen();
    auto first = connectedClient();
    auto second = connectedClient();
    ASSERT_TRUE(first->get("/one?x").isValid());
    ASSERT_TRUE(second->get("/two?x").isValid());
    // Both are in the middle of their next request; the second has sent less of it.
    first->send("GET /more HTTP/1.1\r\nX-Long: " + QByteArray(2000, 'x'));
    second->send("GET /more");
    QTest::qWait(100);

    auto third = connectedClient();
    third->send("GET /three?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n");
    const HttpResponse answer = third->readResponse();
    EXPECT_EQ(answer.body.toStdString(), "\\three");
    EXPECT_EQ(events.last().index, 1);
    EXPECT_TRUE(second->waitForClose());
    EXPECT_TRUE(first->isConnected());
    const QList<LoggedEvent> gaveWay = closings(QStringLiteral("Slowest connection closed to make room for a new one"));
    ASSERT_EQ(gaveWay.size(), 1);
    expectClosingForm(gaveWay);
    EXPECT_EQ(server.poolSize(), 2);
}

// The slowest connection's bytes, read only as it is judged, end it (a refused request):
// its handler is then free for the new connection, and no other connection is closed.
TEST_F(InProcessServer, ANewConnectionTakesTheHandlerThatTheSlowestConnectionsOwnBytesFreed)
{
    server.setMaxConnections(2);
    listen();
    const QByteArray host = RawHttpClient::hostLine(port);
    auto many = connectedClient();
    SystemSocketClient few(port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.poolSize() == 2; }, Patience::UntilHungMs));
    std::unique_ptr<SystemSocketClient> newcomer;
    QStringList served;
    answer = [&](DynamicRequestArgs &args) {
        served.append(args.URI);
        args.RespStatus = 200;
        if (args.URI != QLatin1String("\\many"))
            return;
        // While this is served the other handler holds a request that waits for its turn,
        // so the new connection waits for a handler.
        QEventLoop operatorWaits;
        QTimer::singleShot(50, [&] { newcomer = std::make_unique<SystemSocketClient>(port); });
        QTimer::singleShot(200, &operatorWaits, &QEventLoop::quit);
        operatorWaits.exec();
        EXPECT_TRUE(few.send("GET / HTTP/1.1\r\nNo colon\r\n\r\n"));
    };
    many->send("GET /many?x HTTP/1.1\r\n" + host + "X-Long: " + QByteArray(3000, 'x') + "\r\n\r\n");
    ASSERT_TRUE(few.send("GET /few?x HTTP/1.1\r\n" + host + "\r\n"));
    ASSERT_TRUE(many->readResponse().isValid());
    ASSERT_TRUE(newcomer);
    ASSERT_TRUE(newcomer->send("GET /newcomer?x HTTP/1.1\r\n" + host + "\r\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return served.contains(QStringLiteral("\\newcomer")); }, Patience::UntilHungMs));
    EXPECT_TRUE(receiveServed(*newcomer).startsWith("HTTP/1.1 200"));

    EXPECT_EQ(closings(QStringLiteral("Header line without a colon: No colon")).size(), 1);
    EXPECT_TRUE(closings(QStringLiteral("Idle connection closed to make room for a new one")).isEmpty());
    EXPECT_TRUE(closings(QStringLiteral("Slowest connection closed to make room for a new one")).isEmpty());
    EXPECT_TRUE(many->get("/again?x").isValid());
    EXPECT_EQ(served.join(u' ').toStdString(), "\\many \\few \\newcomer \\again");
}

// Documents run one at a time, in the order they came, while a static file is served
// beside a document that waits for the operator.
TEST_F(InProcessServer, RunsOneDocumentAtATimeAndServesStaticFilesWhileOneWaitsForTheOperator)
{
    QStringList steps;
    int depth = 0;
    int deepest = 0;
    answer = [&](DynamicRequestArgs &args) {
        deepest = qMax(deepest, ++depth);
        steps.append(args.URI + QStringLiteral(" begins"));
        if (args.URI == QLatin1String("\\slow")) {
            // A message box waiting for the operator runs an event loop of its own.
            QEventLoop operatorWaits;
            QTimer::singleShot(400, &operatorWaits, &QEventLoop::quit);
            operatorWaits.exec();
        }
        steps.append(args.URI + QStringLiteral(" ends"));
        args.RespStatus = 200;
        args.RespBody = args.URI.toUtf8();
        --depth;
    };
    QFile page(vdir.filePath(QStringLiteral("index.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>page</p>");
    page.close();
    listen();

    auto slow = connectedClient();
    auto fast = connectedClient();
    auto staticFile = connectedClient();
    slow->send("GET /slow?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n");
    QTimer::singleShot(100, [&] { fast->send("GET /fast?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n"); });
    QTimer::singleShot(150, [&] { staticFile->send("GET / HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n"); });

    EXPECT_EQ(slow->readResponse().body.toStdString(), "\\slow");
    EXPECT_EQ(fast->readResponse().body.toStdString(), "\\fast");
    EXPECT_EQ(staticFile->readResponse().body.toStdString(), "<p>page</p>");
    EXPECT_EQ(steps, (QStringList{QStringLiteral("\\slow begins"), QStringLiteral("\\slow ends"),
                                  QStringLiteral("\\fast begins"), QStringLiteral("\\fast ends")}));
    EXPECT_EQ(deepest, 1);
    QStringList logged;
    for (const LoggedEvent &request : eventsOfType(DuvaEvent::Request))
        logged.append(request.event.Text);
    EXPECT_EQ(logged, (QStringList{QStringLiteral("/"), QStringLiteral("/slow?x"), QStringLiteral("/fast?x")}));
}

// Requests that wait together are served in the order their bytes came, not in the order
// their connections were made.
TEST_F(InProcessServer, ServesRequestsThatWaitTogetherInTheOrderTheyCame)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "only Linux tells in which order the sockets' bytes came";
#endif
    QStringList served;
    answer = [&](DynamicRequestArgs &args) {
        served.append(args.URI);
        args.RespStatus = 200;
    };
    listen();
    std::vector<std::unique_ptr<SystemSocketClient>> clients;
    for (int i = 0; i < 5; ++i)
        clients.push_back(std::make_unique<SystemSocketClient>(port));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.poolSize() == 5; }, Patience::UntilHungMs));

    // The server runs no event loop while they send, so all five wait together.
    const QList<int> sendingOrder{3, 0, 4, 2, 1};
    QStringList expected;
    for (int i : sendingOrder) {
        ASSERT_TRUE(clients[i]->send("GET /c" + QByteArray::number(i) + "?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n"));
        expected.append(QStringLiteral("\\c%1").arg(i));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return served.size() == 5; }, Patience::UntilHungMs));
    EXPECT_EQ(served.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

// Calls `act` at the first socket activity the event loop reports after it is armed,
// before the server's own look at that activity.
class AtFirstSocketActivity : public QObject {
public:
    explicit AtFirstSocketActivity(std::function<void()> act) : act_(std::move(act))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~AtFirstSocketActivity() override { QCoreApplication::instance()->removeEventFilter(this); }
    void arm() { armed_ = true; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::SockAct && std::exchange(armed_, false))
            act_();
        return false;
    }

private:
    std::function<void()> act_;
    bool armed_ = false;
};

// A request that comes after the event loop has looked at the sockets, but before the
// turn has taken the order of their bytes, is served in that turn: its document runs right
// behind the one before, with no further turn of the loop in between.
TEST_F(InProcessServer, ServesARequestThatCameAsTheTurnBeganInThatTurn)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "only Linux tells in which order the sockets' bytes came";
#endif
    listen();
    SystemSocketClient first(port);
    SystemSocketClient second(port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.poolSize() == 2; }, Patience::UntilHungMs));
    const QByteArray host = RawHttpClient::hostLine(port);
    AtFirstSocketActivity whileTheTurnBegins(
        [&] { EXPECT_TRUE(second.send("GET /second?x HTTP/1.1\r\n" + host + "\r\n")); });
    int loopTurns = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &server,
                     [&] { ++loopTurns; });
    QStringList served;
    QList<int> turnsWhenServed;
    answer = [&](DynamicRequestArgs &args) {
        served.append(args.URI);
        turnsWhenServed.append(loopTurns);
        args.RespStatus = 200;
    };
    whileTheTurnBegins.arm();
    ASSERT_TRUE(first.send("GET /first?x HTTP/1.1\r\n" + host + "\r\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return served.size() == 2; }, Patience::UntilHungMs));
    EXPECT_EQ(served.join(u' ').toStdString(), "\\first \\second");
    EXPECT_EQ(turnsWhenServed.first(), turnsWhenServed.last());
}

// Documents that wait for one that runs take their turns in the order their requests'
// first bytes came: a request whose headers were slow to come keeps the place of its line,
// on connections made before the document as on those made while it runs, whose bytes
// follow their connect at once, as a browser's do.
TEST_F(InProcessServer, RunsWaitingDocumentsInTheOrderTheirFirstBytesCame)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "only Linux tells in which order the sockets' bytes came";
#endif
    QFile page(vdir.filePath(QStringLiteral("index.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>page</p>");
    page.close();
    listen();
    const QByteArray host = RawHttpClient::hostLine(port);
    for (const bool connectedBefore : {true, false}) {
        SCOPED_TRACE(connectedBefore ? "connected before the document" : "connected while it runs");
        QStringList served;
        std::unique_ptr<SystemSocketClient> early;
        std::unique_ptr<SystemSocketClient> whole;
        std::unique_ptr<RawHttpClient> staticFiles;
        answer = [&](DynamicRequestArgs &args) {
            served.append(args.URI);
            if (args.URI == QLatin1String("\\slow")) {
                // While the operator answers a message box, the early request's line comes,
                // then a whole request, then the rest of the early one. A static file asked
                // for after each has been answered once the server has read what came before.
                if (!early)
                    early = std::make_unique<SystemSocketClient>(port);
                EXPECT_TRUE(early->send("GET /early?x HTTP/1.1\r\n"));
                if (!whole)
                    whole = std::make_unique<SystemSocketClient>(port);
                EXPECT_TRUE(whole->send("GET /whole?x HTTP/1.1\r\n" + host + "\r\n"));
                EXPECT_TRUE(staticFiles->get("/").isValid());
                EXPECT_TRUE(early->send(host + "\r\n"));
                EXPECT_TRUE(staticFiles->get("/").isValid());
            }
            args.RespStatus = 200;
        };
        auto slow = connectedClient();
        staticFiles = connectedClient();
        if (connectedBefore) {
            early = std::make_unique<SystemSocketClient>(port);
            whole = std::make_unique<SystemSocketClient>(port);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.poolSize() >= (connectedBefore ? 4 : 2); },
                                    Patience::UntilHungMs));
        slow->send("GET /slow?x HTTP/1.1\r\n" + host + "\r\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return served.size() == 3; }, Patience::UntilHungMs));
        EXPECT_EQ(served.join(u' ').toStdString(), "\\slow \\early \\whole");
    }
}

// A client that sends many requests at once has one of them served a turn: a request that
// another connection sends meanwhile waits for one more of them, not for all, and the rest
// are served with no other event to wake the loop.
TEST_F(InProcessServer, ServesOtherConnectionsBetweenThePipelinedRequestsOfOne)
{
    const int pipelined = 20;
    listen();
    const QByteArray host = RawHttpClient::hostLine(port);
    // System sockets: nothing of the test's own wakes the event loop.
    SystemSocketClient pipelining(port);
    SystemSocketClient other(port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.poolSize() == 2; }, Patience::UntilHungMs));
    QStringList served;
    QEventLoop allServed;
    answer = [&](DynamicRequestArgs &args) {
        served.append(args.URI);
        if (served.size() == 1)
            EXPECT_TRUE(other.send("GET /other?x HTTP/1.1\r\n" + host + "\r\n"));
        if (served.size() == pipelined + 1)
            allServed.quit();
        args.RespStatus = 200;
    };
    QByteArray requests;
    QStringList ownOrder;
    for (int i = 0; i < pipelined; ++i) {
        requests += "GET /p" + QByteArray::number(i) + "?x HTTP/1.1\r\n" + host + "\r\n";
        ownOrder.append(QStringLiteral("\\p%1").arg(i));
    }
    ASSERT_TRUE(pipelining.send(requests));
    QTimer::singleShot(3000, &allServed, &QEventLoop::quit);
    allServed.exec();

    ASSERT_EQ(served.size(), pipelined + 1) << served.join(u' ').toStdString();
    EXPECT_EQ(served.indexOf(QStringLiteral("\\other")), 2) << served.join(u' ').toStdString();
    served.removeAll(QStringLiteral("\\other"));
    EXPECT_EQ(served.join(u' ').toStdString(), ownOrder.join(u' ').toStdString());
    QByteArray answers;
    while (answers.count("HTTP/1.1 200") < pipelined) {
        const QByteArray more = receiveServed(pipelining);
        if (more.isEmpty())
            break;
        answers += more;
    }
    EXPECT_EQ(answers.count("HTTP/1.1 200"), pipelined);
}

// Clients that keep requests waiting behind their answers hold no handler from a new
// connection: one of them gives way with the requests it sent.
TEST_F(InProcessServer, APipeliningClientGivesWayToANewConnectionWhenEveryHandlerIsTaken)
{
    const int pipelined = 20;
    server.setMaxConnections(2);
    listen();
    const QByteArray host = RawHttpClient::hostLine(port);
    SystemSocketClient more(port);
    SystemSocketClient fewer(port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.poolSize() == 2; }, Patience::UntilHungMs));
    std::unique_ptr<SystemSocketClient> newcomer;
    QStringList served;
    QEventLoop newcomerServed;
    answer = [&](DynamicRequestArgs &args) {
        served.append(args.URI);
        if (served.size() == 1) {
            newcomer = std::make_unique<SystemSocketClient>(port);
            EXPECT_TRUE(newcomer->send("GET /newcomer?x HTTP/1.1\r\n" + host + "\r\n"));
        }
        if (args.URI == QLatin1String("\\newcomer"))
            newcomerServed.quit();
        args.RespStatus = 200;
    };
    QByteArray longer;
    QByteArray shorter;
    for (int i = 0; i < pipelined; ++i) {
        longer += "GET /m?x HTTP/1.1\r\n" + host + "X-Long: " + QByteArray(100, 'x') + "\r\n\r\n";
        shorter += "GET /f?x HTTP/1.1\r\n" + host + "\r\n";
    }
    ASSERT_TRUE(more.send(longer));
    ASSERT_TRUE(fewer.send(shorter));
    QTimer::singleShot(3000, &newcomerServed, &QEventLoop::quit);
    newcomerServed.exec();

    // Served while the others still have requests waiting, not after all of them.
    EXPECT_LT(served.indexOf(QStringLiteral("\\newcomer")), pipelined) << served.join(u' ').toStdString();
    // One of the two gave way with the requests it kept waiting (not the one whose document
    // ran as the newcomer came); the other's were all served.
    const auto count = [&](const char *path) { return served.count(QString::fromLatin1(path)); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("\\m") == pipelined || count("\\f") == pipelined; }, Patience::UntilHungMs))
        << served.join(u' ').toStdString();
    EXPECT_LT(std::min(count("\\m"), count("\\f")), pipelined);
    const QList<LoggedEvent> gaveWay = closings(QStringLiteral("Slowest connection closed to make room for a new one"));
    EXPECT_EQ(gaveWay.size(), 1);
    expectClosingForm(gaveWay);
}

TEST_F(InProcessServer, DropsTheAnswerOfAConnectionThatClosedWhileItsDispatcherRan)
{
    std::unique_ptr<RawHttpClient> leaving;
    answer = [&](DynamicRequestArgs &args) {
        leaving.reset();
        QEventLoop operatorWaits;
        QTimer::singleShot(200, &operatorWaits, &QEventLoop::quit);
        operatorWaits.exec();
        args.RespStatus = 200;
        args.RespBody = "late";
    };
    server.setMaxConnections(1);
    listen();
    leaving = connectedClient();
    leaving->send("GET /slow?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n");
    auto next = std::make_unique<RawHttpClient>();
    ASSERT_TRUE(next->connectTo(port));
    next->send("GET /next.htm HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n");
    const HttpResponse response = next->readResponse();
    EXPECT_EQ(response.statusLine.toStdString(), "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(next->staysSilentFor(100));
}

TEST_F(InProcessServer, ClosesAConnectionThatStaysIdle)
{
    server.setIdleTimeoutMs(200);
    server.setRequestTimeoutMs(300);
    listen();
    auto partial = connectedClient();
    partial->send("GET / HTT");
    EXPECT_TRUE(partial->waitForClose(3000));
    auto kept = connectedClient();
    ASSERT_TRUE(kept->get("/a?b").isValid());
    EXPECT_TRUE(kept->waitForClose(3000));
    EXPECT_TRUE(eventsOfType(DuvaEvent::SocketError).isEmpty());
    const QList<LoggedEvent> late = closings(QStringLiteral("Request not complete within 0.3 s"));
    const QList<LoggedEvent> idle = closings(QStringLiteral("Connection idle for 0.2 s"));
    EXPECT_EQ(late.size(), 1);
    EXPECT_EQ(idle.size(), 1);
    expectClosingForm(late + idle);
}

TEST_F(InProcessServer, IdleConnectionsMakeRoomAndSlowRequestsRunOutOfTime)
{
    const int handlers = server.MaxConnections();
    server.setRequestTimeoutMs(2500);
    listen();
    // Connections that send nothing hold every handler.
    std::vector<std::unique_ptr<RawHttpClient>> silent;
    for (int i = 0; i < handlers; ++i)
        silent.push_back(connectedClient());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.poolSize() == handlers; }, Patience::UntilHungMs));

    // Each new connection takes the handler of the one that has been idle longest, and
    // then sends its request a byte a second.
    const QByteArray slowRequest = "GET /slow?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n";
    std::vector<std::unique_ptr<RawHttpClient>> slow;
    for (int i = 0; i < handlers; ++i) {
        slow.push_back(connectedClient());
        slow.back()->send(slowRequest.left(1));
    }
    QElapsedTimer sinceFirstBytes;
    sinceFirstBytes.start();
    int sent = 1;
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        for (const auto &client : slow)
            if (client->isConnected())
                client->send(slowRequest.mid(sent, 1));
        ++sent;
    });
    trickle.start(1000);
    for (const auto &client : silent)
        EXPECT_TRUE(client->waitForClose(2000));
    // One line, and the others counted as a flood's refusals are.
    const QString idleText = QStringLiteral("Idle connection closed to make room for a new one");
    const QList<LoggedEvent> madeRoom = closings(idleText);
    EXPECT_EQ(madeRoom.size(), 1);

    // Once the slow ones have sent a second byte, a normal request takes the handler of
    // one of them at once, and the others' time runs out however steadily their bytes come.
    QTest::qWait(int(std::max<qint64>(0, 1800 - sinceFirstBytes.elapsed())));
    ASSERT_EQ(sent, 2);
    QElapsedTimer waited;
    waited.start();
    auto normal = connectedClient();
    const HttpResponse answer = normal->get("/normal?x");
    EXPECT_EQ(answer.body.toStdString(), "\\normal");
    EXPECT_LT(waited.elapsed(), 1000);
    for (const auto &client : slow)
        EXPECT_TRUE(client->waitForClose(1000));
    const QList<LoggedEvent> late = closings(QStringLiteral("Request not complete within 2.5 s"));
    const QList<LoggedEvent> gaveWay = closings(QStringLiteral("Slowest connection closed to make room for a new one"));
    EXPECT_EQ(gaveWay.size(), 1);
    EXPECT_EQ(late.size(), handlers - 1);
    expectClosingForm(madeRoom + late + gaveWay);
    server.StopListening();
    EXPECT_EQ(closings(idleText + QStringLiteral(" (%1 more within 1 min)").arg(handlers - 1)).size(), 1);
}

TEST_F(InProcessServer, DoesNotServeARequestWhoseClientLeftBeforeItsTurn)
{
    QStringList served;
    answer = [&](DynamicRequestArgs &args) {
        served.append(args.URI);
        if (args.URI == QLatin1String("\\slow")) {
            QEventLoop operatorWaits;
            QTimer::singleShot(400, &operatorWaits, &QEventLoop::quit);
            operatorWaits.exec();
        }
        args.RespStatus = 200;
    };
    server.setMaxConnections(2);
    listen();
    // One waits behind a request whose dispatcher waits for the operator.
    auto slow = connectedClient();
    auto queued = connectedClient();
    slow->send("GET /slow?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n");
    QTimer::singleShot(100, [&] { queued->send("GET /queued?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n"); });
    QTimer::singleShot(200, [&] { queued.reset(); });
    EXPECT_TRUE(slow->readResponse().isValid());

    // One waits for a handler while each holds a request, served or waiting for its turn.
    auto busy = connectedClient();
    std::unique_ptr<RawHttpClient> waiting;
    slow->send("GET /slow?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n");
    QTimer::singleShot(100, [&] { busy->send("GET /busy?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n"); });
    QTimer::singleShot(150, [&] {
        waiting = connectedClient();
        waiting->send("GET /waiting?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n");
    });
    QTimer::singleShot(300, [&] {
        EXPECT_EQ(server.poolSize(), 2);
        waiting.reset();
        busy.reset();
    });
    EXPECT_TRUE(slow->readResponse().isValid());

    const QString left = QStringLiteral("Client closed before its turn: ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closings(left + QStringLiteral("GET /waiting?x HTTP/1.1")).isEmpty(); }, Patience::UntilHungMs));
    const QList<LoggedEvent> lines = closings(left + QStringLiteral("GET /queued?x HTTP/1.1"))
                                   + closings(left + QStringLiteral("GET /busy?x HTTP/1.1"))
                                   + closings(left + QStringLiteral("GET /waiting?x HTTP/1.1"));
    EXPECT_EQ(lines.size(), 3);
    expectClosingForm(lines);

    // One resets its connection before the server could accept it: the system has no
    // address for it any more, and the line says so.
    SystemSocketClient resetting(port);
    ASSERT_TRUE(resetting.send("GET /reset?x HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n"));
    resetting.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closings(left + QStringLiteral("GET /reset?x HTTP/1.1")).isEmpty(); }, Patience::UntilHungMs));
    EXPECT_EQ(closings(left + QStringLiteral("GET /reset?x HTTP/1.1")).first().event.IP.toStdString(), "unknown");
    EXPECT_EQ(served, (QStringList{QStringLiteral("\\slow"), QStringLiteral("\\slow")}));
}

// A client that ends its side behind its request has gone, as far as the server knows,
// before its request's turn: its document is not run, but a static file goes out.
TEST_F(InProcessServer, SendsAStaticFileButRunsNoDocumentForAClientThatEndedItsSide)
{
    QFile page(vdir.filePath(QStringLiteral("page.txt")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("the page");
    page.close();
    bool documentRun = false;
    answer = [&](DynamicRequestArgs &args) {
        documentRun = true;
        args.RespStatus = 200;
    };
    listen();
    const struct {
        const char *target;
        bool answered;
    } rows[] = {{"/page.txt", true}, {"/print?x", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.target);
        SystemSocketClient client(port);
        const QByteArray request = QByteArray("GET ") + row.target + " HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n";
        ASSERT_TRUE(client.send(request));
        client.finishSending();
        QByteArray received;
        while (!client.closedByServer() && !received.endsWith("the page"))
            received += receiveServed(client);
        EXPECT_EQ(received.startsWith("HTTP/1.1 200") && received.endsWith("the page"), row.answered) << received.toStdString();
        const QString left = QStringLiteral("Client closed before its turn: ") + QString::fromLatin1(request.left(request.indexOf('\r')));
        EXPECT_EQ(closings(left).size(), row.answered ? 0 : 1);
    }
    EXPECT_FALSE(documentRun);
}

// Clients that pipeline requests and take none of the answers hold no handler from a
// normal request, which takes the handler of one of them at once, and the others only
// until the idle limit: then each is closed with the requests it queued. So for a file
// sent from memory in one write, and for one larger than memory keeps, sent as the
// socket drains.
TEST_F(InProcessServer, ClosesPipeliningClientsThatTakeNoMoreOfTheirAnswers)
{
    const int limitMs = 1500;
    server.setIdleTimeoutMs(limitMs);
    const struct {
        const char *name;
        qint64 size;
    } files[] = {{"page.bin", StaticFileCache::MaxFileBytes}, {"large.bin", 64 * StaticFileCache::MaxFileBytes}};
    for (const auto &row : files) {
        QFile file(vdir.filePath(QString::fromLatin1(row.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(row.size, 'x'));
        file.close();
    }
    listen();

    for (const auto &row : files) {
        SCOPED_TRACE(row.name);
        const bool firstRow = &row == &files[0];
        events.clear();
        const QByteArray target = QByteArray("/") + row.name;
        const int requests = 200;
        QByteArray pipeline;
        for (int i = 0; i < requests; ++i)
            pipeline += "GET " + target + " HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "\r\n";
        std::vector<std::unique_ptr<SystemSocketClient>> nonReaders;
        for (int i = 0; i < server.MaxConnections(); ++i) {
            nonReaders.push_back(std::make_unique<SystemSocketClient>(port));
            ASSERT_TRUE(nonReaders.back()->send(pipeline));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.poolSize() == server.MaxConnections(); }, Patience::UntilHungMs));
        // Served until the system takes no more for them.
        qsizetype served = -1;
        while (served != events.size()) {
            served = events.size();
            QTest::qWait(200);
        }
        QElapsedTimer waited;
        waited.start();
        auto normal = connectedClient();
        const HttpResponse answer = normal->get("/normal?x");
        EXPECT_EQ(answer.body.toStdString(), "\\normal");
        EXPECT_LT(waited.elapsed(), 1000);

        // The others stalled at other moments, so their time runs out a little later.
        const QString tookNoMore = QStringLiteral("Client took no more of the answer for 1.5 s");
        // Giving way is counted as refusals are: the second time only counted.
        const QList<LoggedEvent> gaveWay = closings(QStringLiteral("Slowest connection closed to make room for a new one"));
        EXPECT_EQ(gaveWay.size(), firstRow ? 1 : 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closings(tookNoMore).size() == server.MaxConnections() - 1; }, limitMs))
            << closings(tookNoMore).size();
        expectClosingForm(closings(tookNoMore));
        qsizetype filesServed = 0;
        for (const LoggedEvent &logged : eventsOfType(DuvaEvent::Request))
            filesServed += logged.event.Text == QLatin1String(target);
        EXPECT_LT(filesServed, qsizetype(requests) * server.MaxConnections() / 2);
    }
    server.StopListening();
    EXPECT_EQ(closings(QStringLiteral("Slowest connection closed to make room for a new one (1 more within 1 min)")).size(), 1);
}

// A client refused again and again (a hostile page in a loop) gets one line for its
// refusal and then one a period with the count; another refusal, and the same one after a
// quiet period, are logged whole.
TEST_F(InProcessServer, LogsARepeatedRefusalOnceAndThenHowOftenItCame)
{
    server.setRefusalSummaryMs(400);
    listen();
    auto client = connectedClient();
    const QString refused = QStringLiteral("Origin not served: http://evil.example");
    // Sent at once, so that all of them come within the period however busy the machine is.
    const auto refusedRequest = [&](const QByteArray &origin) {
        return "GET /x?y HTTP/1.1\r\n" + RawHttpClient::hostLine(port) + "Origin: " + origin + "\r\n\r\n";
    };
    client->send(refusedRequest("http://evil.example").repeated(30) + refusedRequest("http://other.example"));
    for (int i = 0; i < 31; ++i)
        ASSERT_EQ(client->readResponse().statusLine.toStdString(), "HTTP/1.1 403 Forbidden") << i;
    EXPECT_EQ(closings(refused).size(), 1);
    EXPECT_EQ(closings(QStringLiteral("Origin not served: http://other.example")).size(), 1);
    expectClosingForm(closings(refused));
    // A refused request has its refusal's line alone.
    EXPECT_EQ(eventsOfType(DuvaEvent::Request).size(), 2);

    const QString counted = refused + QStringLiteral(" (29 more within 0.4 s)");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closings(counted).isEmpty(); }, Patience::UntilHungMs));
    EXPECT_EQ(closings(counted).first().index, -1);
    EXPECT_EQ(closings(counted).first().event.IP.toStdString(), "127.0.0.1");
    QTest::qWait(1000);
    EXPECT_EQ(closings(counted).size(), 1);
    EXPECT_EQ(eventsOfType(DuvaEvent::Request).size(), 3);
    ASSERT_EQ(client->get("/x?y", "Origin: http://evil.example\r\n").statusLine.toStdString(), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(closings(refused).size(), 2);
}
