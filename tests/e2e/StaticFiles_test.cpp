// Static files from VDir, through the real program.
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/SystemSocketClient.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The most the system keeps waiting in a socket's send buffer (its largest size), so
// that a larger file is still being sent to a client that has read nothing yet.
qint64 staticFilesLargestSendBuffer()
{
    QFile limits(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
    if (!limits.open(QIODevice::ReadOnly))
        return 4 * 1024 * 1024;
    return limits.readAll().simplified().split(' ').value(2).toLongLong();
}

class StaticFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>default</p>");
        program.writeFile(QStringLiteral("VDir/css/site.css"), "p{}");
        program.writeFile(QString::fromUtf8("VDir/caf\xc3\xa9.htm"), "<p>caf\xc3\xa9</p>");
        program.writeFile(QString::fromUtf8("VDir/men\xc3\xba/caf\xc3\xa9.htm"), "<p>men\xc3\xba</p>");
        program.writeFile(QStringLiteral("secret.txt"), "outside");
        for (int i = 0; i < 20000; ++i)
            big.append(static_cast<char>('a' + i % 26));
        program.writeFile(QStringLiteral("VDir/big.bin"), big);
        ASSERT_TRUE(program.start()) << program.output().toStdString();
        ASSERT_TRUE(client.connectTo(program.port()));
    }

    ProgramUnderTest program;
    RawHttpClient client;
    QByteArray big;
};

} // namespace

TEST_F(StaticFiles, AnswerWithTheFileOrAStatusPage)
{
    const struct {
        const char *target;
        const char *status;
        const char *type;
        const char *body;
    } cases[] = {
        {"/", "HTTP/1.1 200 Ok", "text/html", "<p>default</p>"},
        {"/index.htm", "HTTP/1.1 200 Ok", "text/html", "<p>default</p>"},
        {"/css/site.css", "HTTP/1.1 200 Ok", "text/css", "p{}"},
        {"/css/", "HTTP/1.1 404 Not Found", "text/html", "<html><body><h1>404 Not Found</h1></body></html>"},
        {"/css", "HTTP/1.1 404 Not Found", "text/html", "<html><body><h1>404 Not Found</h1></body></html>"},
        {"/missing.htm", "HTTP/1.1 404 Not Found", "text/html", "<html><body><h1>404 Not Found</h1></body></html>"},
        {"/../secret.txt", "HTTP/1.1 403 Forbidden", "text/html", "<html><body><h1>403 Forbidden</h1></body></html>"},
        {"/css/..\\..\\secret.txt", "HTTP/1.1 403 Forbidden", "text/html",
         "<html><body><h1>403 Forbidden</h1></body></html>"},
        {"/css/../index.htm", "HTTP/1.1 200 Ok", "text/html", "<p>default</p>"},
        // A name beyond ASCII, sent in the bytes the file system names it by; asked for
        // twice, as it is first read and then kept.
        {"/caf\xc3\xa9.htm", "HTTP/1.1 200 Ok", "text/html", "<p>caf\xc3\xa9</p>"},
        {"/caf\xc3\xa9.htm", "HTTP/1.1 200 Ok", "text/html", "<p>caf\xc3\xa9</p>"},
        {"/men\xc3\xba/caf\xc3\xa9.htm", "HTTP/1.1 200 Ok", "text/html", "<p>men\xc3\xba</p>"},
        {"/men\xc3\xba/caf\xc3\xa9.htm", "HTTP/1.1 200 Ok", "text/html", "<p>men\xc3\xba</p>"},
        {"/caf\xe9.htm", "HTTP/1.1 404 Not Found", "text/html", "<html><body><h1>404 Not Found</h1></body></html>"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.target);
        const HttpResponse response = client.get(row.target);
        EXPECT_EQ(response.statusLine.toStdString(), row.status);
        EXPECT_EQ(response.header(QStringLiteral("Content-Type")).toStdString(), row.type);
        EXPECT_EQ(response.body.toStdString(), row.body);
        EXPECT_EQ(response.header(QStringLiteral("Content-Length")).toInt(), qstrlen(row.body));
    }
}

// What a desktop user may put in VDir: a FIFO or socket (never opened: opening a FIFO
// waits for a writer), and links, which are never followed, even to a file inside.
TEST_F(StaticFiles, ServeOnlyRegularFilesThatReallyLieInTheFolder)
{
    const QString vdir = program.vdir();
    ASSERT_EQ(::mkfifo(QFile::encodeName(vdir + QStringLiteral("/pipe.htm")).constData(), 0600), 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(vdir + QStringLiteral("/socket.htm"));
    ASSERT_LT(socketPath.size(), qsizetype(sizeof address.sun_path));
    qstrcpy(address.sun_path, socketPath.constData());
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const struct {
        const char *link;
        QString to;
    } links[] = {
        {"VDir/etclink", QStringLiteral("/etc")},
        {"VDir/secret.htm", program.root() + QStringLiteral("/secret.txt")},
        {"VDir/null.htm", QStringLiteral("/dev/null")},
        {"VDir/inside.htm", vdir + QStringLiteral("/index.htm")},
        {"VDir/pipelink.htm", vdir + QStringLiteral("/pipe.htm")},
    };
    for (const auto &link : links)
        ASSERT_TRUE(QFile::link(link.to, program.root() + u'/' + QLatin1String(link.link))) << link.link;
    const struct {
        const char *target;
        const char *status;
    } cases[] = {
        {"/pipe.htm", "HTTP/1.1 404 Not Found"},
        {"/pipelink.htm", "HTTP/1.1 403 Forbidden"},
        {"/socket.htm", "HTTP/1.1 404 Not Found"},
        {"/etclink/passwd", "HTTP/1.1 403 Forbidden"},
        {"/secret.htm", "HTTP/1.1 403 Forbidden"},
        {"/null.htm", "HTTP/1.1 403 Forbidden"},
        {"/inside.htm", "HTTP/1.1 403 Forbidden"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.target);
        EXPECT_EQ(client.get(row.target, {}).statusLine.toStdString(), row.status);
    }
    ::close(listening);
}

// Anyone who may rename in VDir can swap one of its folders for a link to a folder
// outside while a file of it is asked for: the outside file is never served, a small one
// nor a large one, neither while the folders are swapped nor from memory afterwards.
TEST_F(StaticFiles, NeverServeAFileOutsideWhileAFolderIsSwappedForALinkToIt)
{
    const QByteArray inside(70000, 'i');
    const QByteArray outside(70000, 'o');
    for (const char *folder : {"VDir/d", "outside"}) {
        const QByteArray &content = qstrcmp(folder, "outside") == 0 ? outside : inside;
        program.writeFile(QLatin1String(folder) + QStringLiteral("/page.htm"), content.left(7));
        program.writeFile(QLatin1String(folder) + QStringLiteral("/page.bin"), content);
    }
    ASSERT_TRUE(QFile::link(program.root() + QStringLiteral("/outside"), program.vdir() + QStringLiteral("/swap")));
    const QByteArray folder = QFile::encodeName(program.vdir() + QStringLiteral("/d"));
    const QByteArray link = QFile::encodeName(program.vdir() + QStringLiteral("/swap"));
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        // An even number of exchanges leaves the folder where it was.
        while (!stop) {
            ::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
            ::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
        }
    });
    int served = 0;
    int outsideServed = 0;
    QElapsedTimer asking;
    asking.start();
    while (asking.elapsed() < 3000) {
        for (const char *target : {"/d/page.htm", "/d/page.bin"}) {
            const HttpResponse response = client.get(target);
            ASSERT_TRUE(response.isValid()) << target;
            served += response.statusLine.endsWith(QLatin1String("200 Ok"));
            outsideServed += response.body.startsWith("ooooooo");
        }
    }
    stop = true;
    swapper.join();
    std::printf("%d of the files inside served while the folder was swapped\n", served);
    EXPECT_EQ(outsideServed, 0);
    EXPECT_GT(served, 0);
    EXPECT_EQ(client.get("/d/page.htm").body.toStdString(), "iiiiiii");
    EXPECT_TRUE(client.get("/d/page.bin").body == inside);
}

TEST_F(StaticFiles, SendALargeFileWholeAndAHeadWithoutIt)
{
    // 20,000 bytes are kept in memory after the first answer; 300,000 are sent from the
    // file each time.
    QByteArray huge;
    for (int i = 0; i < 300000; ++i)
        huge.append(static_cast<char>('A' + i % 23));
    program.writeFile(QStringLiteral("VDir/huge.bin"), huge);
    const struct {
        const char *target;
        QByteArray content;
    } cases[] = {{"/big.bin", big}, {"/huge.bin", huge}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.target);
        for (int time = 0; time < 2; ++time) {
            const HttpResponse response = client.get(row.target);
            EXPECT_EQ(response.header(QStringLiteral("Content-Type")).toStdString(), "application/octet-stream");
            EXPECT_EQ(response.header(QStringLiteral("Content-Length")).toLongLong(), row.content.size());
            EXPECT_TRUE(response.body == row.content);
        }
        client.send(QByteArray("HEAD ") + row.target + " HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n");
        const HttpResponse head = client.readResponse(false);
        EXPECT_EQ(head.header(QStringLiteral("Content-Length")).toLongLong(), row.content.size());
        EXPECT_TRUE(client.staysSilentFor(200));
    }
}

// A file that changes while it is sent: one that grows gets the length its header gave
// and the connection goes on; one that shrinks cannot be whole, and the connection closes.
TEST_F(StaticFiles, NeverSendABodyOfAnotherLengthThanTheHeaderGave)
{
    const qint64 size = 2 * staticFilesLargestSendBuffer();
    QByteArray content(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        content[i] = static_cast<char>('a' + i % 26);
    const QString path = program.vdir() + QStringLiteral("/changing.bin");
    const struct {
        const char *change;
        qint64 sizeAfter;
        bool keptOpen;
    } cases[] = {{"grows", size + 100000, true}, {"shrinks", 100000, false}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.change);
        program.writeFile(QStringLiteral("VDir/changing.bin"), content);
        SystemSocketClient slow(program.port());
        ASSERT_TRUE(slow.send("GET /changing.bin HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n"));
        QByteArray received;
        while (!received.contains("\r\n\r\n")) {
            const QByteArray bytes = slow.receive();
            ASSERT_FALSE(bytes.isEmpty());
            received += bytes;
        }
        const qsizetype headerEnd = received.indexOf("\r\n\r\n") + 4;
        ASSERT_TRUE(received.left(headerEnd).contains("Content-Length:" + QByteArray::number(size) + "\r\n"));
        QByteArray body = received.mid(headerEnd);

        ASSERT_TRUE(QFile::resize(path, row.sizeAfter));
        while (body.size() < size) {
            const QByteArray bytes = slow.receive();
            if (bytes.isEmpty())
                break;
            body += bytes;
        }
        if (row.keptOpen) {
            EXPECT_TRUE(body == content);
            ASSERT_TRUE(slow.send("GET /index.htm HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n"));
            EXPECT_TRUE(slow.receive().startsWith("HTTP/1.1 200 Ok\r\n"));
        } else {
            EXPECT_LT(body.size(), size);
            EXPECT_TRUE(slow.closedByServer());
            EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("File shrank while it was sent: ") + path).isEmpty());
        }
    }
}

// Clients that leave as soon as the header of a file from disk has come, so that they are
// gone, some of them, while the program is in the middle of sending its body: the program
// goes on serving the others.
TEST_F(StaticFiles, OutliveClientsThatLeaveInTheMiddleOfALargeFile)
{
    program.writeFile(QStringLiteral("VDir/large.bin"), QByteArray(2 * 1024 * 1024, 'x'));
    for (int round = 0; round < 100; ++round) {
        std::vector<std::unique_ptr<SystemSocketClient>> leaving;
        for (int i = 0; i < 8; ++i) {
            leaving.push_back(std::make_unique<SystemSocketClient>(program.port()));
            ASSERT_TRUE(leaving.back()->send("GET /large.bin HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n"))
                << "the program takes no more connections";
        }
        for (auto &gone : leaving) {
            gone->receive();
            gone.reset();
        }
    }
    const HttpResponse response = client.get("/index.htm");
    ASSERT_TRUE(response.isValid()) << program.output().toStdString();
    EXPECT_EQ(response.body.toStdString(), "<p>default</p>");
}

TEST_F(StaticFiles, SendAFileAsItIsNowAfterItChangedOnDisk)
{
    const QString path = program.vdir() + QStringLiteral("/index.htm");
    ASSERT_EQ(client.get("/index.htm").body.toStdString(), "<p>default</p>");
    const QDateTime written = QFileInfo(path).lastModified();
    const struct {
        const char *content;
        int secondsLater;
    } cases[] = {
        {"<p>changed</p>", 0},   // same size, same modification time to the second
        {"<p>longer one</p>", 0},
        {"<p>later!!</p>", 5},
    };
    int step = 0;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.content);
        program.writeFile(QStringLiteral("VDir/index.htm"), row.content);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A time that differs from the one the program read the file at, however fast the
        // file system's clock ticks.
        ASSERT_TRUE(file.setFileTime(written.addMSecs(++step * 7).addSecs(row.secondsLater),
                                     QFileDevice::FileModificationTime));
        file.close();
        EXPECT_EQ(client.get("/index.htm").body.toStdString(), row.content);
    }
}

// A file kept after its first answer is sent from the file opened then: while its name
// stands for another file, that one is sent; once its name stands for none, the program
// holds the file no longer.
TEST_F(StaticFiles, SendAKeptFileOnlyWhileItsNameStandsForIt)
{
    const QString path = program.vdir() + QStringLiteral("/big.bin");
    for (int time = 0; time < 2; ++time)
        ASSERT_TRUE(client.get("/big.bin").body == big);
    QByteArray other = big;
    std::reverse(other.begin(), other.end());
    program.writeFile(QStringLiteral("VDir/other.bin"), other);
    {
        QFile replacement(program.vdir() + QStringLiteral("/other.bin"));
        ASSERT_TRUE(replacement.open(QIODevice::ReadWrite));
        // The same size and modification time: only the name's file differs.
        ASSERT_TRUE(replacement.setFileTime(QFileInfo(path).lastModified(), QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(::rename(QFile::encodeName(program.vdir() + QStringLiteral("/other.bin")).constData(),
                       QFile::encodeName(path).constData()),
              0);
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(client.get("/big.bin").body == other);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(client.get("/big.bin").statusLine.toStdString(), "HTTP/1.1 404 Not Found");
    const QString descriptors = QStringLiteral("/proc/%1/fd").arg(program.processId());
    for (const QFileInfo &descriptor : QDir(descriptors).entryInfoList(QDir::Files | QDir::System))
        EXPECT_FALSE(descriptor.symLinkTarget().startsWith(path)) << descriptor.symLinkTarget().toStdString();
}

TEST_F(StaticFiles, AnswerNotModifiedUnlessTheFileIsNewer)
{
    const HttpResponse first = client.get("/index.htm");
    const QByteArray lastModified = first.header(QStringLiteral("Last-Modified")).toLatin1();
    ASSERT_FALSE(lastModified.isEmpty());
    const struct {
        QByteArray since;
        const char *status;
    } cases[] = {
        {lastModified, "HTTP/1.1 304 Not Modified"},
        {"not a date", "HTTP/1.1 304 Not Modified"},
        {"Mon, 01 Jan 2001 00:00:00 GMT", "HTTP/1.1 200 Ok"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.since.toStdString());
        const HttpResponse response = client.get("/index.htm", "If-Modified-Since: " + row.since + "\r\n");
        EXPECT_EQ(response.statusLine.toStdString(), row.status);
    }
}

TEST_F(StaticFiles, DateTheAnswerByTheClockAndTheFileByItsModificationTime)
{
    const QString path = program.vdir() + QStringLiteral("/index.htm");
    const auto httpDate = [](const QDateTime &moment) {
        return QLocale::c().toString(moment.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toStdString() + " GMT";
    };
    const struct {
        QDateTime modified;
        const char *lastModified;
    } cases[] = {
        {QDateTime(QDate(2024, 1, 7), QTime(7, 0, 0, 999), QTimeZone::utc()), "Sun, 07 Jan 2024 07:00:00 GMT"},
        {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), QTimeZone(7 * 3600)), "Thu, 29 Feb 2024 16:59:59 GMT"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.lastModified);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(row.modified, QFileDevice::FileModificationTime));
        file.close();
        // The first answer reads the file, the next comes from memory, a HEAD has no body.
        for (const char *method : {"GET", "GET", "HEAD"}) {
            SCOPED_TRACE(method);
            const QDateTime before = QDateTime::currentDateTimeUtc();
            client.send(QByteArray(method) + " /index.htm HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n");
            const HttpResponse response = client.readResponse(qstrcmp(method, "GET") == 0);
            const QDateTime after = QDateTime::currentDateTimeUtc();
            EXPECT_EQ(response.statusLine.toStdString(), "HTTP/1.1 200 Ok");
            EXPECT_EQ(response.header(QStringLiteral("Last-Modified")).toStdString(), row.lastModified);
            const std::string date = response.header(QStringLiteral("Date")).toStdString();
            EXPECT_TRUE(date == httpDate(before) || date == httpDate(after)) << date;
        }
    }
}

TEST_F(StaticFiles, AnswerInTheRequestsVersionWrittenInUpperCase)
{
    client.send("\r\nget / http/1.0\r\n\r\n");
    const HttpResponse response = client.readResponse();
    EXPECT_EQ(response.statusLine.toStdString(), "HTTP/1.0 200 Ok");
    EXPECT_EQ(response.body.toStdString(), "<p>default</p>");
}

// A page of another site whose name is rebound to the workstation reads no static file
// under that name; the names of this server do, and a request without a Host (HTTP/1.0,
// which no browser sends) from this workstation.
TEST_F(StaticFiles, AnswerOnlyForAHostOfThisServer)
{
    const QByteArray port = QByteArray::number(program.port());
    const struct {
        QByteArray request;
        const char *status;
    } cases[] = {
        {"GET /index.htm HTTP/1.1\r\nHost: localhost:" + port + "\r\n\r\n", "HTTP/1.1 200 Ok"},
        {"GET /index.htm HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n\r\n", "HTTP/1.1 200 Ok"},
        {"GET /index.htm HTTP/1.1\r\nHost: LOCALHOST:" + port + "\r\n\r\n", "HTTP/1.1 200 Ok"},
        {"GET /index.htm HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", "HTTP/1.0 200 Ok"},
        {"GET /index.htm HTTP/1.1\r\nHost: rebind.test:" + port + "\r\n\r\n", "HTTP/1.1 403 Forbidden"},
        {"GET /css/site.css HTTP/1.1\r\nHost: rebind.test:" + port + "\r\n\r\n", "HTTP/1.1 403 Forbidden"},
        {"HEAD /index.htm HTTP/1.1\r\nHost: rebind.test:" + port + "\r\n\r\n", "HTTP/1.1 403 Forbidden"},
        {"GET /index.htm HTTP/1.1\r\nHost: localhost:1\r\n\r\n", "HTTP/1.1 403 Forbidden"},
        {"GET /index.htm HTTP/1.1\r\nHost: localhost\r\n\r\n", "HTTP/1.1 403 Forbidden"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.request.toStdString());
        client.send(row.request);
        const HttpResponse response = client.readResponse(!row.request.startsWith("HEAD"));
        EXPECT_EQ(response.statusLine.toStdString(), row.status);
        EXPECT_EQ(response.body.contains("default"), QByteArrayView(row.status).endsWith("200 Ok"));
    }
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("127.0.0.1:1237Host not served: rebind.test:") + QString::fromLatin1(port))
                     .isEmpty());
}

// A page of another site that includes a static file (a script puts its values into the
// page, a style sheet its properties, a picture its size) gets 403 and none of it; the
// hospital's page, this server's own pages, a typed address and a program get the file.
TEST_F(StaticFiles, GiveAFileOnlyToTheServedPagesTypedAddressesAndPrograms)
{
    const QByteArray host = "Host: localhost:" + QByteArray::number(program.port()) + "\r\n";
    const QByteArray own = "http://localhost:" + QByteArray::number(program.port()) + "/index.htm";
    const struct {
        const char *kind;
        QByteArray headers;
        bool served;
    } cases[] = {
        {"hospital page's script", "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: no-cors\r\nReferer: http://localhost/rs/\r\n",
         true},
        {"own page's style sheet", "Sec-Fetch-Site: same-origin\r\nSec-Fetch-Dest: style\r\nReferer: " + own + "\r\n", true},
        {"typed address", "Sec-Fetch-Site: none\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n", true},
        {"program", "User-Agent: curl/7.88.1\r\n", true},
        {"hostile page's script", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\nReferer: http://evil.example/\r\n",
         false},
        {"hostile page's picture without a Referer", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Dest: image\r\n", false},
        {"hostile page's fetch", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: cors\r\nOrigin: http://evil.example\r\n", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.kind);
        for (const QByteArray method : {QByteArray("GET"), QByteArray("HEAD")}) {
            client.send(method + " /css/site.css HTTP/1.1\r\n" + host + row.headers + "\r\n");
            const HttpResponse response = client.readResponse(method == "GET");
            EXPECT_EQ(response.statusLine.toStdString(), row.served ? "HTTP/1.1 200 Ok" : "HTTP/1.1 403 Forbidden");
            if (method == "GET")
                EXPECT_EQ(response.body.contains("p{}"), row.served);
        }
    }
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("127.0.0.1:1237Referer not of the served origin: http://evil.example/"))
                     .isEmpty());
}

// Anyone who may rename in the drive root can put a link, or a folder of their own, where
// VDir was: a link serves nothing, whatever it leads to, not even from memory; a real
// folder in its place serves its own files.
TEST_F(StaticFiles, ServeNothingThroughAVDirThatIsALink)
{
    program.writeFile(QStringLiteral("outside/index.htm"), "<p>outside</p>");
    program.writeFile(QStringLiteral("other/index.htm"), "<p>other folder</p>");
    const QString vdir = program.vdir();
    const QString real = program.root() + QStringLiteral("/VDir.real");
    ASSERT_EQ(client.get("/index.htm").body.toStdString(), "<p>default</p>");
    ASSERT_TRUE(QFile::rename(vdir, real));
    const struct {
        QString linkTo;
        const char *target;
    } links[] = {
        {program.root() + QStringLiteral("/outside"), "/index.htm"},
        {real, "/index.htm"},  // the folder itself, its file kept in memory
        {real, "/css/site.css"},
        {QStringLiteral("/"), "/etc/hostname"},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(link.linkTo.toStdString() + link.target);
        ASSERT_TRUE(QFile::link(link.linkTo, vdir));
        const HttpResponse response = client.get(link.target);
        EXPECT_EQ(response.statusLine.toStdString(), "HTTP/1.1 403 Forbidden");
        EXPECT_FALSE(response.body.contains("<p>"));
        ASSERT_TRUE(QFile::remove(vdir));
    }
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Static folder is a symbolic link: ") + vdir).isEmpty());

    ASSERT_TRUE(QFile::rename(program.root() + QStringLiteral("/other"), vdir));
    EXPECT_EQ(client.get("/index.htm").body.toStdString(), "<p>other folder</p>");
    ASSERT_TRUE(QFile::rename(vdir, program.root() + QStringLiteral("/other")));
    ASSERT_TRUE(QFile::rename(real, vdir));
    EXPECT_EQ(client.get("/index.htm").body.toStdString(), "<p>default</p>");
}
