#include "service/RequestLog.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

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
    const auto contents = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
    };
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
