// A program killed while it prints: no file under a finished document's name is a part
// of one, and the next start removes what the killed run left; a second start beside a
// program still running removes nothing it is writing.
#include "tests/support/DocumentTest.h"
#include "tests/support/RawHttpClient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Asks for a card on a connection of its own and waits for the answer (or the end of
// the program); false when the program takes no connection.
bool askForACard(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval wait{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    const QByteArray request = "GET /printvb/Pendaftaran?cetak-kartupasien=1&id=15 HTTP/1.1\r\n"
                             + RawHttpClient::hostLine(port) + "Connection: close\r\n\r\n";
    if (connected && ::send(fd, request.constData(), request.size(), MSG_NOSIGNAL) == request.size()) {
        char answer[1024];
        while (::recv(fd, answer, sizeof answer, 0) > 0) {
        }
    }
    ::close(fd);
    return connected;
}

class KilledPrint : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("card_patient.sql")));
        usePrinterFolder(QStringLiteral("KartuPasien"));
        DocumentTest::SetUp();
    }

    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    // A started program removes a killed run's leftovers once it holds the port, before it
    // answers its first request: an answer says the removal is over.
    void waitUntilAnswering()
    {
        RawHttpClient asker;
        ASSERT_TRUE(asker.connectTo(program.port()));
        EXPECT_TRUE(asker.get("/").isValid());
    }
};

} // namespace

TEST_F(KilledPrint, LeavesNoPartUnderAFinalNameAndTheNextStartRemovesWhatItLeft)
{
    const QString cards = printerFolder(QStringLiteral("KartuPasien"));
    const QString jobs = program.runtimeDir() + QStringLiteral("/tolvane-jobs");
    // What a run killed before this one left: a preview and a job's document.
    program.writeFile(QStringLiteral("drive/preview/.Laporan-20261216-080000-000-0001.pdf.part"), "%PDF-1.4 cut");
    program.writeFile(QStringLiteral("run/tolvane-jobs/job-AbCdEf.pdf"), "%PDF-1.4 patient");

    // Cards go out one after another on connections of their own until the kill.
    std::atomic<bool> killed = false;
    const quint16 port = program.port();
    std::thread printing([&] {
        while (!killed && askForACard(port)) {
        }
    });
    // Killed once a card is whole, while the next ones are being written.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList written = entries(cards);
            return std::any_of(written.begin(), written.end(), [](const QString &name) { return !name.startsWith(u'.'); });
        },
        Patience::UntilHungMs));
    EXPECT_EQ(program.endWithSignal(SIGKILL), -1);
    killed = true;
    printing.join();

    const QStringList written = entries(cards);
    ASSERT_FALSE(written.isEmpty());
    for (const QString &name : written) {
        if (name.startsWith(u'.'))
            continue;
        QFile pdf(QDir(cards).filePath(name));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF")) << name.toStdString();
    }

    ASSERT_TRUE(program.start()) << program.output().toStdString();
    waitUntilAnswering();
    for (const QString &folder : {cards, program.driveRoot() + QStringLiteral("/preview"), jobs})
        for (const QString &name : entries(folder))
            EXPECT_FALSE(name.startsWith(u'.') || folder == jobs) << (folder + u'/' + name).toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(jobs).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(KilledPrint, ASecondStartBesideTheRunningProgramRemovesNothingItIsWriting)
{
    waitUntilAnswering();
    const QString jobs = program.runtimeDir() + QStringLiteral("/tolvane-jobs");
    // What the running program is writing now: a job's document, a card and a preview.
    const QStringList writing = {jobs + QStringLiteral("/job-GhIjKl.pdf"),
                                 printerFolder(QStringLiteral("KartuPasien")) + QStringLiteral("/.Kartu-0001.pdf.part"),
                                 program.driveRoot() + QStringLiteral("/preview/.Laporan-0001.pdf.part")};
    for (const QString &file : writing) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile part(file);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write("%PDF-1.4 patient");
    }

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), program.runtimeDir());
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(TOLVANE_BINARY),
                 {QStringLiteral("--headless"), QStringLiteral("--drive-root"), program.driveRoot(),
                  QStringLiteral("--app-dir"), program.appDir(), QStringLiteral("--port"),
                  QString::number(program.port())});
    ASSERT_TRUE(second.waitForFinished(Patience::UntilHungMs));
    EXPECT_EQ(second.exitCode(), 1) << second.readAll().toStdString();
    for (const QString &file : writing)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
}
