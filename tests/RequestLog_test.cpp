/*
 * Hands made-up events to the request log and compares the resulting text, or the bytes in its
 * file, with what is expected. The helper event fixes time and port, so whole lines can be spelled
 * out in advance; fileText and accountFor read the file back through a handle of their own. The
 * first tests cover the form of a line and when it reaches the file, the later ones a drive
 * without room, the cutting of long text and the budget per period. Where lines are counted, the
 * log is flushed or destroyed before the file is read.
 */
#include "service/RequestLog.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Patience.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {
// The fixed time has a one-digit month, day, hour, minute and second, so an expected line would
// show missing zero padding.
DuvaEvent event(int type, int subtype, const QString &method, const QString &ip, const QString &text)
{
    DuvaEvent e;
    e.EventType = type;
    e.EventSubtype = subtype;
    e.Method = method;
    e.IP = ip;
    // This port should not turn up in a line: the expected lines carry 1237 after the address
    // instead.
    e.Port = 40000;
    e.Text = text;
    e.Timestamp = QDateTime(QDate(2024, 3, 9), QTime(7, 5, 3));
    return e;
}

// Opens without text mode, so CR LF stays visible to the comparisons. A file that cannot be opened
// gives "(missing)", which is distinct from the empty text of a file that exists but holds
// nothing.
std::string fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
}
} // namespace

// An expected line has time, index, an empty field, type, subtype and method, then address,
// ":1237", latest path and event text run together. In the second row the backslashes of the
// latest path become slashes and the path stands right before the text, which is why
// "/printvb/kasir" appears twice. Control characters come out as visible escapes: a line feed as
// "\n", byte 0 as "\x00".
TEST(RequestLog, FormsOneLinePerEvent)
{
    // In the last row the length 52 is passed by hand because the text holds a zero byte, at which
    // the conversion would otherwise stop: 48 characters up to "GET", then four control
    // characters.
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

// Opening has to keep what the file already holds: "earlier" must still come first, with the new
// lines behind it.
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
    // The accented letter must reach the file as the single byte 0xe9, so the log is written in
    // Latin-1 and a reader expecting UTF-8 would misread it.
    log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QString::fromLatin1("/caf\xe9")), 0, {});
    // Written lines may still be waiting inside the log; without this call the read below could
    // find the file short.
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
    // Opens the file afresh at each call, so it shows what has reached the file and not what the
    // log still holds.
    const auto contents = [&] { return fileText(path); };
    // Index and target differ in the three lines, so a lost, doubled or swapped line shows in the
    // comparison.
    const std::string first = "2024-03-09 07:05:03, 0, , 2, 0, GET, 1.2.3.4:1237/a\r\n";
    const std::string second = "2024-03-09 07:05:03, 1, , 2, 0, GET, 1.2.3.4:1237/b\r\n";
    const std::string third = "2024-03-09 07:05:03, 2, , 2, 0, GET, 1.2.3.4:1237/c\r\n";
    {
        RequestLog log;
        ASSERT_TRUE(log.open(path));
        std::string afterTheTurn;
        QEventLoop loop;
        // The writes are made from a timer callback so that they fall within a turn of a running
        // event loop.
        QTimer::singleShot(0, [&] {
            log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QStringLiteral("/a")), 0, {});
            log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QStringLiteral("/b")), 1, {});
            // Started after both writes, so it runs in a later turn, when /a and /b must already
            // be in the file. It keeps the contents for the check outside, then writes /c and
            // stops the loop at once, before a further turn can be relied on for that line.
            QTimer::singleShot(0, [&] {
                afterTheTurn = contents();
                log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("1.2.3.4"), QStringLiteral("/c")), 2, {});
                loop.quit();
            });
        });
        loop.exec();
        EXPECT_EQ(afterTheTurn, first + second);
    }
    // The log has been destroyed by now, so /c is expected although neither flush nor close was
    // called.
    EXPECT_EQ(contents(), first + second + third);

    // A second log on the same file must continue after the three lines, and here it is close that
    // has to bring the line out.
    RequestLog reopened;
    ASSERT_TRUE(reopened.open(path));
    reopened.write(event(3, 1, {}, {}, QStringLiteral("DuvaServer service stopped")), -1, {});
    reopened.close();
    EXPECT_EQ(contents(), first + second + third + "2024-03-09 07:05:03, -1, , 3, 1, , :1237DuvaServer service stopped\r\n");
}

// The missing folder is not created on the way, and the failure comes back as false, so a caller
// has to look at the result.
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
        // Text buffered before the capture belongs to the old destination; left in the buffer it
        // would land in the temporary file.
        std::fflush(stderr);
        // Keeps a second descriptor on the real standard error, since the dup2 that follows closes
        // the one it replaces.
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    // Gives standard error back also when a failed ASSERT leaves the test before text is called.
    ~StandardErrorCapture() { restore(); }
    // Ends the capture as well as returning it: whatever is written after this call goes to the
    // real standard error again.
    std::string text()
    {
        restore();
        // The redirected writes went through a duplicate of this file's descriptor and moved the
        // offset they share, so reading has to start again from 0.
        file_.seek(0);
        return file_.readAll().toStdString();
    }

private:
    // Called from text and again from the destructor, but it acts once: the -1 left in saved_
    // turns the second call into a no-op, so the descriptor is not closed twice.
    void restore()
    {
        if (saved_ < 0)
            return;
        // What is still buffered was written during the capture, so it has to go out before the
        // descriptor is switched back.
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
    // The four lines differ in one letter and so have equal length: 212 bytes divided by 4 give
    // 53.
    const std::size_t lineLength = expected.size() / 4;

    // Set up before the log is opened, so that what the log says from the start is caught too.
    StandardErrorCapture standardError;
    RequestLog log;
    ASSERT_TRUE(log.open(path));
    {
        // With 53-byte lines the limit is 73 bytes: the file takes /a whole and the first 20 bytes
        // of /b, then refuses the rest.
        FileSizeLimit full(lineLength + 20);
        log.write(request("/a"), 0, {});
        log.write(request("/b"), 0, {});
        log.write(request("/c"), 0, {});
        // No flush comes first, and no event loop runs in this test, so the bytes are expected to
        // be in the file by the time write returns.
        EXPECT_EQ(contents(), expected.substr(0, lineLength + 20));
        log.write(request("/d"), 0, {});
        // Another attempt while the drive is still full must add no bytes, and no second message
        // either, which the count of 1 at the end checks.
        log.flush();
        EXPECT_EQ(contents(), expected.substr(0, lineLength + 20));
    }
    // The limit ended with its block. The missing 33 bytes of /b have to come first, then /c and
    // /d; starting /b over would put its first 20 bytes in the file twice.
    log.flush();
    EXPECT_EQ(contents(), expected);
    log.close();
    const std::string said = standardError.text();
    EXPECT_EQ(QString::fromStdString(said).count(QStringLiteral("Cannot write the request log")), 1) << said;
    EXPECT_NE(said.find("is written again"), std::string::npos) << said;
}

// The limit applies to what follows the cause, and the note gives the number of characters cut:
// 200 stay whole, 201 lose one. In the row ending in ": 9" the quote is 300 + 3 = 303 characters
// long, so 103 are reported.
TEST(RequestLog, QuotesAtMost200CharactersOfEachTextAClientSent)
{
    const QString long300 = QString(300, u'r');
    // The last row has no cause within reach, so its leading slash counts as well: 1 + 300 + 2 +
    // 300 = 603 characters, of which the slash and 199 letters stay and 403 are reported.
    const struct {
        QString text;
        QString quoted;
    } cases[] = {
        {QStringLiteral("Host not served: a.example:1237"), QStringLiteral("Host not served: a.example:1237")},
        {QStringLiteral("Referer not of the served origin: ") + QString(200, u'x'),
         QStringLiteral("Referer not of the served origin: ") + QString(200, u'x')},
        {QStringLiteral("Referer not of the served origin: ") + QString(201, u'x'),
         QStringLiteral("Referer not of the served origin: ") + QString(200, u'x') + QStringLiteral("... (1 more characters)")},
        // The cause is the text before the first ": ", whatever the quote holds.
        {QStringLiteral("Host not served: ") + long300 + QStringLiteral(": 9"),
         QStringLiteral("Host not served: ") + QString(200, u'r') + QStringLiteral("... (103 more characters)")},
        {long300, QString(200, u'r') + QStringLiteral("... (100 more characters)")},
        // A ": " far into a target is no cause.
        {QStringLiteral("/") + long300 + QStringLiteral(": ") + long300,
         QStringLiteral("/") + QString(199, u'r') + QStringLiteral("... (403 more characters)")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.left(40).toStdString());
        EXPECT_EQ(RequestLog::quoted(row.text).toStdString(), row.quoted.toStdString());
    }

    // Every text of a line that a client sent: the method, the latest dynamic path and the
    // event's text; a document's failure has room for more, the service's own lines are whole.
    const QString huge(60000, u'h');
    // 60000 characters less the 200 kept leave 59800 for the note.
    const QString cut = QString(200, u'h') + QStringLiteral("... (59800 more characters)");
    // Method, latest path and text are cut separately, so a long one does not take the room of the
    // others and the line keeps its form.
    EXPECT_EQ(RequestLog::line(event(2, -1, huge, QStringLiteral("10.0.0.5"), huge), 3, huge),
              QStringLiteral("2024-03-09 07:05:03, 3, , 2, -1, ") + cut + QStringLiteral(", 10.0.0.5:1237") + cut + cut);
    // The cause " crX: " stays in front and is not counted: 1000 characters of the rest are kept,
    // and 60000 - 1000 = 59000 are reported.
    EXPECT_EQ(RequestLog::line(event(5, 0, QStringLiteral("FAILED"), {}, QStringLiteral(" crX: ") + huge), -1, {}),
              QStringLiteral("2024-03-09 07:05:03, -1, , 5, 0, FAILED, :1237 crX: ") + QString(1000, u'h')
                  + QStringLiteral("... (59000 more characters)"));
}

namespace {

// Sums over one log file. Lines plus leftOut should equal the number of lines sent, which is how
// the tests show that nothing disappears uncounted.
struct Accounted {
    // Size of the whole file, count lines included, so the byte limits of the tests have to leave
    // room for those too.
    qint64 bytes = 0;
    qint64 lines = 0;       // lines of events, written
    qint64 leftOut = 0;     // lines the count lines say were left out
    // Can exceed leftOut, because a summary line stands for several refusals at once.
    qint64 leftOutRequests = 0;
    qint64 countLines = 0;
};

// Tells count lines from event lines by their wording alone. If the log words its count
// differently, such a line is taken for an event and the sums no longer agree. A file that cannot
// be opened gives zeros.
Accounted accountFor(const QString &path)
{
    // Group 2 is the number of lines left out and group 3 the requests they stood for; the bytes
    // are matched but not captured. The end anchor makes the count the last thing on its line.
    static const QRegularExpression count(
        QStringLiteral("Lines beyond the budget of (a peer|all peers) \\((\\d+) lines, \\d+ bytes, (\\d+) requests and "
                       "refusals within [^)]*\\)$"));
    QFile file(path);
    Accounted accounted;
    if (!file.open(QIODevice::ReadOnly))
        return accounted;
    const QByteArray bytes = file.readAll();
    accounted.bytes = bytes.size();
    for (const QByteArray &line : bytes.split('\n')) {
        // The file ends in a line feed, so the split yields an empty piece after the last line.
        if (line.isEmpty())
            continue;
        // Splitting at the line feed leaves the carriage return in place; it is chopped off so
        // that the pattern's end anchor can match after the closing bracket.
        const QRegularExpressionMatch match = count.match(QString::fromLatin1(line.chopped(1)));
        if (!match.hasMatch()) {
            ++accounted.lines;
            continue;
        }
        ++accounted.countLines;
        accounted.leftOut += match.captured(2).toLongLong();
        accounted.leftOutRequests += match.captured(3).toLongLong();
    }
    return accounted;
}

} // namespace

// Every kind of line a peer can cause, from one address and from a thousand (IPv4, and
// IPv6 of one network or of many), in one minute: the log keeps within its budgets plus
// their count lines, and the count lines account for every line left out and for the
// requests and refusals those stood for.
TEST(RequestLog, KeepsEveryKindOfLineFromOneOrManyAddressesWithinItsBudget)
{
    // A target this long would use up a byte budget within a few lines if it were written uncut.
    const QString target = QStringLiteral("/") + QString(65000, u'p');
    DuvaEvent summary = event(2, 2, QStringLiteral("ERROR"), {}, QStringLiteral("Origin not served: x (7 more within 1 min)"));
    // One such line stands for seven refusals, so leaving out 10 of them must be counted as 70.
    summary.Repeats = 7;
    const struct {
        const char *name;
        DuvaEvent event;
    } kinds[] = {
        {"static file", event(2, 0, QStringLiteral("GET"), {}, target)},
        {"preflight", event(2, -1, QStringLiteral("OPTIONS"), {}, target)},
        {"unknown method", event(2, -1, QString(3000, u'M'), {}, target)},
        {"refusal", event(2, 2, QStringLiteral("ERROR"), {}, QStringLiteral("Origin not served: ") + target)},
        {"room made", event(2, 2, QStringLiteral("ERROR"), {}, QStringLiteral("Slowest connection closed to make room for a new one"))},
        {"flooding peer", event(2, 2, QStringLiteral("ERROR"), {}, QStringLiteral("Peer opens connections faster than it completes requests"))},
        {"refusals counted", summary},
        {"socket error", event(1, 7, {}, {}, QStringLiteral("The remote host closed the connection"))},
    };
    // Spreads the index over the last three parts of the address: 2999 gives 0, 11 and 183, so the
    // 3000 indexes used here give different addresses.
    const auto ipv4 = [](int i) { return QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256); };
    const struct {
        const char *name;
        int count;
        std::function<QString(int)> address;
        // One peer is held to 48 KiB (49152 bytes), many peers together to 190 KiB (194560). The
        // thousand addresses of one IPv6 network have the lower limit, so they must share the
        // budget of a single peer.
        qint64 maxBytes;
    } addresses[] = {
        {"one address", 1, ipv4, 48 * 1024},
        {"loopback", 1, [](int) { return QStringLiteral("::1"); }, 48 * 1024},
        {"a thousand addresses", 1000, ipv4, 190 * 1024},
        {"a thousand addresses of one network", 1000,
         [](int i) { return QStringLiteral("2001:db8:1:2::%1").arg(i + 1, 0, 16); }, 48 * 1024},
        {"a thousand networks", 1000, [](int i) { return QStringLiteral("2001:db8:%1::1").arg(i + 1, 0, 16); },
         190 * 1024},
        {"beyond the table of peers", 3000, ipv4, 190 * 1024},
    };
    // Spread over the addresses, this makes 6000 lines from one, 6 from each of a thousand and 2
    // from each of 3000.
    const int perKind = 6000;
    for (const auto &where : addresses) {
        for (const auto &kind : kinds) {
            SCOPED_TRACE(std::string(where.name) + ", " + kind.name);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("log.txt"));
            {
                // Destroyed at the end of this block, before the file is read: the count lines
                // must be in the file by then, without waiting for the period to end.
                RequestLog log;
                ASSERT_TRUE(log.open(path));
                for (int i = 0; i < perKind; ++i) {
                    DuvaEvent line = kind.event;
                    line.IP = where.address(i % where.count);
                    log.write(line, i % 32, {});
                }
            }
            const Accounted accounted = accountFor(path);
            EXPECT_LE(accounted.bytes, where.maxBytes);
            EXPECT_GT(accounted.lines, 0);
            EXPECT_EQ(accounted.lines + accounted.leftOut, perKind);
            // An event that is not a request, such as the socket error, adds nothing to the
            // requests left out, however many of its lines are dropped.
            const qint64 requestsALine = kind.event.EventType == DuvaEvent::Request ? kind.event.Repeats : 0;
            EXPECT_EQ(accounted.leftOutRequests, accounted.leftOut * requestsALine);
            // The one extra line is for the count covering all peers, beside the counts of single
            // peers.
            EXPECT_LE(accounted.countLines, LogBudget::MaxPeerCountLines + 1);
        }
    }
}

// An ordinary minute (a page loading its static files, a few prints, a document that
// failed) is written line by line as it came, with no count.
TEST(RequestLog, WritesAnOrdinaryMinuteWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QStringList expected;
    {
        RequestLog log;
        ASSERT_TRUE(log.open(path));
        // Five pages with 40 files and a print make 205 expected lines; the five failures bring
        // the file to 210.
        for (int page = 0; page < 5; ++page) {
            for (int file = 0; file < 40; ++file) {
                const DuvaEvent line = event(2, 0, QStringLiteral("GET"), QStringLiteral("127.0.0.1"),
                                             QStringLiteral("/simrs/assets/js/module-%1.min.js").arg(file));
                log.write(line, file % 6, QStringLiteral("\\printvb\\kasir"));
                expected << RequestLog::line(line, file % 6, QStringLiteral("\\printvb\\kasir"));
            }
            const DuvaEvent print = event(2, 1, QStringLiteral("GET"), QStringLiteral("127.0.0.1"),
                                          QStringLiteral("/printvb/kasir?cetak-kwitansi=2403050001&norec=") + QString(80, u'7'));
            log.write(print, 1, QStringLiteral("\\printvb\\kasir"));
            expected << RequestLog::line(print, 1, QStringLiteral("\\printvb\\kasir"));
            // The log puts this line together itself and is given no time for it, so the line is
            // not added to expected but found by its fields further down.
            log.writeDocumentLine(false, QStringLiteral("crKwitansi (printer key Kwitansi): the printer is not installed"),
                                  QStringLiteral("\\printvb\\kasir"));
        }
    }
    QStringList written = QString::fromLatin1(QByteArray::fromStdString(fileText(path))).split(QStringLiteral("\r\n"));
    // The text ends in CR LF, so the split leaves an empty last piece that is no line.
    written.removeLast();
    ASSERT_EQ(written.size(), expected.size() + 5);
    EXPECT_EQ(written.filter(QStringLiteral(", 5, 0, FAILED, ")).size(), 5);
    EXPECT_EQ(written.filter(QStringLiteral("budget")).size(), 0);
    // The pages repeat the same 40 static lines, so this search shows that the wording is right
    // while the size check above shows that no copy is missing.
    for (const QString &line : expected)
        EXPECT_TRUE(written.contains(line)) << line.toStdString();
}

// The count of what was left out is written when the minute ends, and the next minute
// has its whole budget again.
TEST(RequestLog, WritesTheCountOfItsMinuteAsTheMinuteEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    RequestLog log;
    // Shortens the period so that the test can wait for its end, and does so before open so that
    // it holds from the first line on.
    log.setBudgetPeriodMs(200);
    ASSERT_TRUE(log.open(path));
    // Sends from a single address, so it is that peer's own budget that runs out, and flushes so
    // that the file can be read at once.
    const auto flood = [&](int n) {
        for (int i = 0; i < n; ++i)
            log.write(event(2, 0, QStringLiteral("GET"), QStringLiteral("10.0.0.5"), QStringLiteral("/x%1").arg(i)), 0, {});
        log.flush();
    };
    // Runs an event loop while looking at the file every 10 ms. No line is written meanwhile, so
    // the count has to come from the end of the period itself.
    const auto waitForCount = [&](qint64 countLines) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (accountFor(path).countLines >= countLines)
                loop.quit();
        });
        poll.start(10);
        // If the count does not come, the wait ends here and the checks after it fail, instead of
        // the test hanging.
        QTimer::singleShot(Patience::UntilHungMs, &loop, &QEventLoop::quit);
        loop.exec();
    };
    flood(LogBudget::PeerLines + 50);
    // The 50 lines beyond the budget are already dropped, but while the period runs the file says
    // nothing of them.
    EXPECT_EQ(accountFor(path).countLines, 0);
    waitForCount(1);
    Accounted accounted = accountFor(path);
    EXPECT_EQ(accounted.lines, LogBudget::PeerLines);
    EXPECT_EQ(accounted.leftOut, 50);
    EXPECT_EQ(accounted.leftOutRequests, 50);
    EXPECT_NE(fileText(path).find("10.0.0.5:1237Lines beyond the budget of a peer (50 lines, "), std::string::npos);

    // One line more than a fresh budget: the total left out becomes 50 + 1 = 51. If spending
    // carried over from the first period, fewer than twice PeerLines would be written.
    flood(LogBudget::PeerLines + 1);
    waitForCount(2);
    accounted = accountFor(path);
    EXPECT_EQ(accounted.lines, 2 * LogBudget::PeerLines);
    EXPECT_EQ(accounted.leftOut, 51);
}

// The hospital's page shares its addresses with any other page in the browser: a flood
// of preflights from 127.0.0.1, ::1 and a thousand other addresses spends every budget,
// and still every print and every failure beside it is written, and takes nothing of
// what the flood may write.
TEST(RequestLog, WritesEveryPrintAndFailureWhateverPeersSend)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const QString path2 = QStringLiteral("\\printvb\\Pendaftaran");
    const int floodLines = 20000;
    // One print and one failure go with each 800 flood lines, so 20000 lines bring 25 of each.
    const int every = 800;
    QStringList prints;
    QStringList failures;
    {
        RequestLog log;
        ASSERT_TRUE(log.open(path));
        for (int i = 0; i < floodLines; ++i) {
            // Two thirds of the flood come from the two loopback addresses, the rest from many
            // others: 998 leaves remainder 2 and gives 3 and 248 as the last two parts.
            const QString from = i % 3 == 0   ? QStringLiteral("127.0.0.1")
                                 : i % 3 == 1 ? QStringLiteral("::1")
                                              : QStringLiteral("10.9.%1.%2").arg(i % 1000 / 250).arg(i % 250);
            log.write(event(2, -1, QStringLiteral("OPTIONS"), from, QStringLiteral("/printvb/Pendaftaran?id=%1").arg(i)),
                      i % 32, path2);
            if (i % every != every - 1)
                continue;
            // The prints come from the same loopback addresses as the flood, by turns, so they
            // must get through although those peers have spent their budget.
            const DuvaEvent print = event(2, 1, QStringLiteral("GET"), i / every % 2 ? QStringLiteral("::1") : QStringLiteral("127.0.0.1"),
                                          QStringLiteral("/printvb/Pendaftaran?cetak-kartupasien=1&id=%1").arg(i));
            log.write(print, 1, path2);
            prints << RequestLog::line(print, 1, path2);
            const QString failure = QStringLiteral("crKartuPasien: invalid input syntax for type bigint: \"abc%1\"").arg(i);
            log.writeDocumentLine(false, failure, path2);
            failures << failure;
        }
    }
    const QString written = QString::fromLatin1(QByteArray::fromStdString(fileText(path)));
    for (const QString &print : std::as_const(prints))
        EXPECT_TRUE(written.contains(print + QStringLiteral("\r\n"))) << print.toStdString();
    // The search begins at the type field because the line's time is not known to the test.
    for (const QString &failure : std::as_const(failures))
        EXPECT_TRUE(written.contains(QStringLiteral(", 5, 0, FAILED, :1237/printvb/Pendaftaran ") + failure + QStringLiteral("\r\n")))
            << failure.toStdString();
    const Accounted accounted = accountFor(path);
    // accountFor takes prints and failures for ordinary event lines, so they are subtracted before
    // the flood is compared with its budget.
    const qint64 ownLines = prints.size() + failures.size();
    EXPECT_EQ(ownLines, 2 * floodLines / every);
    // An exact match is needed: fewer flood lines would mean that prints or failures had used part
    // of the budget, more that the budget had been exceeded.
    EXPECT_EQ(accounted.lines - ownLines, LogBudget::AllLines);
    EXPECT_EQ(accounted.lines - ownLines + accounted.leftOut, floodLines);
}
