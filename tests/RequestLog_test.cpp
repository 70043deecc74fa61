#include "service/RequestLog.h"
#include "tests/support/FileSizeLimit.h"

#include <QEventLoop>
#include <QTemporaryFile>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {
DuvaEvent event(int type, int subtype, const QString &method, const QString &ip, const QString &text)
{
    DuvaEvent e;
    e.EventType = type;
    e.EventSubtype = subtype;
    e.Method = method;
    e.IP = ip;
    e.Port = 40000;
    e.Text = text;
    e.Timestamp = QDateTime(QDate(2024, 3, 9), QTime(7, 5, 3));
    return e;
}

std::string fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
}
} // namespace

TEST(RequestLog, FormsOneLinePerEvent)
{
    const struct {
        DuvaEvent event;
        int index;
        QString latestPath;
        const char *line;
    } cases[] = {
        {event(3, 0, {}, {}, QStringLiteral("DuvaServer service started")), -1, {},
         "2024-03-09 07:05:03, -1, , 3, 0, , :1237DuvaServer service started"},
        {event(2, 1, QStringLiteral("GET"), QStringLiteral("10.0.0.5"), QStringLiteral("/printvb/kasir?cetak-x=1")), 4,
         QStringLiteral("\\printvb\\kasir"),
         "2024-03-09 07:05:03, 4, , 2, 1, GET, 10.0.0.5:1237/printvb/kasir/printvb/kasir?cetak-x=1"},
        {event(2, -1, QStringLiteral("PUT"), QStringLiteral("127.0.0.1"), QStringLiteral("/x")), 0, {},
         "2024-03-09 07:05:03, 0, , 2, -1, PUT, 127.0.0.1:1237/x"},
        // What a client sends can neither end the line nor begin one of its own.
        {event(2, -1, QStringLiteral("P\rUT"), QStringLiteral("127.0.0.1"),
               QString::fromLatin1("/x HTTP/1.1\r\n2024-03-09 07:05:03, 0, , 2, 1, GET\0\t\x1b\x7f", 52)),
         0, QStringLiteral("\\p\nq"),
         "2024-03-09 07:05:03, 0, , 2, -1, P\\rUT, 127.0.0.1:1237/p\\nq/x HTTP/1.1\\r\\n2024-03-09 07:05:03, 0, , 2, 1, "
         "GET\\x00\\t\\x1b\\x7f"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(RequestLog::line(row.event, row.index, row.latestPath).toStdString(), row.line);
    }
}

TEST(RequestLog, AppendsLinesEndingInCrLfToTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    {
        QFile existing(path);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("earlier\r\n");
    }
    RequestLog log;
    ASSERT_TRUE(log.open(path));
    log.write(event(3, 0, {}, {}, QStringLiteral("DuvaServer service started")), -1, {});
    log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QString::fromLatin1("/caf\xe9")), 0, {});
    log.flush();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              "earlier\r\n2024-03-09 07:05:03, -1, , 3, 0, , :1237DuvaServer service started\r\n"
              "2024-03-09 07:05:03, 0, , 2, 0, GET, 1.2.3.4:1237/caf\xe9\r\n");
}

// Lines wait for the end of the event loop's turn, and none is lost when the log closes
// or goes away before that.
TEST(RequestLog, WritesItsLinesByTheEndOfTheTurnOrWhenItCloses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const auto contents = [&] { return fileText(path); };
    const std::string first = "2024-03-09 07:05:03, 0, , 2, 0, GET, 1.2.3.4:1237/a\r\n";
    const std::string second = "2024-03-09 07:05:03, 1, , 2, 0, GET, 1.2.3.4:1237/b\r\n";
    const std::string third = "2024-03-09 07:05:03, 2, , 2, 0, GET, 1.2.3.4:1237/c\r\n";
    {
        RequestLog log;
        ASSERT_TRUE(log.open(path));
        std::string afterTheTurn;
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QStringLiteral("/a")), 0, {});
            log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QStringLiteral("/b")), 1, {});
            QTimer::singleShot(0, [&] {
                afterTheTurn = contents();
                log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QStringLiteral("/c")), 2, {});
                loop.quit();
            });
        });
        loop.exec();
        EXPECT_EQ(afterTheTurn, first + second);
    }
    EXPECT_EQ(contents(), first + second + third);

    RequestLog reopened;
    ASSERT_TRUE(reopened.open(path));
    reopened.write(event(3, 1, {}, {}, QStringLiteral("DuvaServer service stopped")), -1, {});
    reopened.close();
    EXPECT_EQ(contents(), first + second + third + "2024-03-09 07:05:03, -1, , 3, 1, , :1237DuvaServer service stopped\r\n");
}

TEST(RequestLog, FailsToOpenWhereNoFileCanBeMade)
{
    RequestLog log;
    EXPECT_FALSE(log.open(QStringLiteral("/nonexistent-folder/log.txt")));
}

namespace {

// What the code under test writes to standard error while this lives.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    std::string text()
    {
        restore();
        file_.seek(0);
        return file_.readAll().toStdString();
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    QTemporaryFile file_;
    int saved_ = -1;
};

} // namespace

// A write that the full drive takes only part of, or none of: the rest waits, standard
// error says so once, and the file goes on exactly where it stopped once there is room.
TEST(RequestLog, KeepsWhatAFullDriveDidNotTakeAndWritesItInOrderWhenThereIsRoom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const auto contents = [&] { return fileText(path); };
    const auto request = [](const char *target) {
        return event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QString::fromLatin1(target));
    };
    std::string expected;
    for (const char *target : {"/a", "/b", "/c", "/d"})
        expected += "2024-03-09 07:05:03, 0, , 2, 0, GET, 1.2.3.4:1237" + std::string(target) + "\r\n";
    const std::size_t lineLength = expected.size() / 4;

    StandardErrorCapture standardError;
    RequestLog log;
    ASSERT_TRUE(log.open(path));
    {
        FileSizeLimit full(lineLength + 20);
        log.write(request("/a"), 0, {});
        log.write(request("/b"), 0, {});
        log.write(request("/c"), 0, {});
        EXPECT_EQ(contents(), expected.substr(0, lineLength + 20));
        log.write(request("/d"), 0, {});
        log.flush();
        EXPECT_EQ(contents(), expected.substr(0, lineLength + 20));
    }
    log.flush();
    EXPECT_EQ(contents(), expected);
    log.close();
    const std::string said = standardError.text();
    EXPECT_EQ(QString::fromStdString(said).count(QStringLiteral("Cannot write the request log")), 1) << said;
    EXPECT_NE(said.find("is written again"), std::string::npos) << said;
}
