// How the real program treats a connection: malformed requests, framing it refuses,
// keep-alive, closing and pipelined requests.
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets a program and a log of its own, so the number of log lines can be counted from a
// known start.
class Connections : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This page is what "/" answers with in the tests below, and its short body makes it easy
        // to tell apart from the JSON answers.
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>default</p>");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to connect
        // to a program that did not start.
        ASSERT_TRUE(program.start()) << program.output().toStdString();
    }

    // The answer is a whole status line. The log ending is compared with the end of the newest log
    // line only, so what that line begins with is left open.
    struct Closing {
        QByteArray request;
        const char *answer;  // nullptr: none
        QByteArray logEnding;
    };

    // Each request, on a connection of its own, gets the answer (or none) and the
    // connection closed after it, and one line of the log with the ending given. What the
    // client wrote goes into the log without a line break of its own.
    void expectEachClosed(const std::vector<Closing> &cases)
    {
        // A freshly started program has already logged one line, and each case must add exactly
        // one. With the sixteen cases of the first test the count ends at 17.
        int lines = 1;
        for (const Closing &row : cases) {
            SCOPED_TRACE(row.logEnding.constData());
            RawHttpClient client;
            ASSERT_TRUE(client.connectTo(program.port()));
            client.send(row.request);
            // Without an expected answer nothing is read here; the check for unread bytes further
            // down then proves that the program sent none.
            if (row.answer) {
                const HttpResponse answer = client.readResponse();
                EXPECT_EQ(answer.statusLine.toStdString(), row.answer);
                // A proxy in front would otherwise send another client's request on it.
                EXPECT_EQ(answer.header(QStringLiteral("Connection")).toStdString(), "close");
            }
            // The order matters: only once the connection has closed can no more bytes arrive. An
            // answer to a request that followed the refused one would then be found unread.
            EXPECT_TRUE(client.waitForClose());
            EXPECT_TRUE(client.unread().isEmpty());
            // The wait allows for a log line that is written after the connection has closed, and
            // it makes sure that last() below is the line of this case.
            ASSERT_TRUE(program.waitForLogLines(++lines));
            // The message is cut to 200 characters because some cases send very long requests.
            EXPECT_TRUE(program.logLines().last().endsWith(QString::fromLatin1(row.logEnding)))
                << program.logLines().last().left(200).toStdString();
        }
        // Every line ends in one CR and one LF, so equal counts show that no line break sent by a
        // client reached the log. The NUL is given with its length because it would otherwise end
        // the literal.
        const QByteArray log = program.log();
        EXPECT_EQ(log.count('\n'), lines);
        EXPECT_EQ(log.count('\r'), lines);
        EXPECT_EQ(log.count(QByteArrayView("\0", 1)), 0);
    }

    ProgramUnderTest program;
};

} // namespace

// What cannot be served closes the connection, without an answer or, for framing that a
// proxy in front could read otherwise, after a 400: what follows such a request (here a
// smuggled print request) is never served.
TEST_F(Connections, CloseOnWhatCannotBeServed)
{
    // The host line brings its own line break, so a single further "\r\n" ends the header block.
    const QByteArray host = RawHttpClient::hostLine(program.port());
    // A complete and valid request, which is answered with "Sukses Dicetak" when sent by itself.
    // If the program went on reading after a refusal, it would show up as a second answer or as an
    // extra log line.
    const QByteArray smuggled = "GET /printvb/query?cetak HTTP/1.1\r\n" + host + "\r\n";
    // Three cases close without any answer: a request line without a version, a PUT, and a header
    // block of over 70,000 bytes. The one with a NUL in its target states its length of 22, since
    // the literal would otherwise stop at the NUL. In the log such characters must appear escaped,
    // as \x00, \r or \n.
    expectEachClosed({
        {"GET /\r\n\r\n", nullptr, ", 2, ERROR, 127.0.0.1:1237Bad Request Line: GET /"},
        {"POST /x HTTP/1.1\r\n" + host + "Content-Length: ten\r\n\r\n", "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: ten"},
        {"POST /x HTTP/1.1\r\n" + host + "Content-Length: -4\r\n\r\n", "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: -4"},
        {"PUT /x HTTP/1.1\r\n" + host + "\r\n", nullptr, ", -1, PUT, 127.0.0.1:1237/x"},
        {"GET / HTTP/1.1\r\n" + host + "X: " + QByteArray(70000, 'x') + "\r\n\r\n", nullptr,
         ", 2, ERROR, 127.0.0.1:1237Header block too long"},
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Transfer-Encoding not accepted: Transfer-Encoding: chunked"},
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content-Length: 0\r\nContent-Length: 38\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Different Content-Length header values: 0, 38"},
        {"GET /printvb/query?x HTTP/1.1\r\n" + host + "X-A: one\r\n two\r\n\r\n" + smuggled, "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Folded header line:  two"},
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content-Length : 38\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Blank before a header's colon: Content-Length : 38"},
        {"GET /printvb/query?x HTTP/1.1\r\n" + host + "X-A one\r\n\r\n" + smuggled, "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Header line without a colon: X-A one"},
        {"GET /printvb/query?x HTTP/1.1\r\n\r\n" + smuggled, "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237No Host header: GET /printvb/query?x HTTP/1.1"},
        {"GET /printvb/query?x HTTP/1.1\r\n" + host + "Host: rebind.test:1237\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Two Host headers: " + host.mid(6).trimmed() + ", rebind.test:1237"},
        {"GET /printvb/query?x HTTP/1.1\r\n" + host + "Connection: keep-alive\r\nConnection: close\r\n\r\n"
             + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Different Connection header values: keep-alive, close"},
        {"GET /printvb/query?x HTTP/1.1\r\n" + host
             + "Origin: http://localhost\r\nOrigin: http://evil.example\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Two Origin headers: http://localhost, http://evil.example"},
        {"GET /printvb/query?cetak HTTP/1.1\nX-INJECTED: YES\r\n\r\n" + smuggled, "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Control character in the request line: GET /printvb/query?cetak "
         "HTTP/1.1\\nX-INJECTED: YES"},
        {QByteArray("GET /a\0\rb HTTP/1.1\r\n\r\n", 22) + smuggled, "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Control character in the request line: GET /a\\x00\\rb HTTP/1.1"},
    });
}

// Framing RFC 9112 does not allow is answered and closed on, never taken as it comes: what
// follows such a request is never served.
TEST_F(Connections, AnswerFramingOutsideTheRfcWith400Or505AndClose)
{
    const QByteArray host = RawHttpClient::hostLine(program.port());
    const QByteArray smuggled = "GET /printvb/query?cetak HTTP/1.1\r\n" + host + "\r\n";
    // "0, 86", "+0" and "0x0" would all pass for 0 with a lenient number parser, and the bytes
    // after the header would then be served as the next request. 99999999999 is too large for 32
    // bits. A well-formed version that is not spoken gets a 505, whereas text that is no version
    // at all gets a 400.
    expectEachClosed({
        // A Content-Length other than plain decimal digits, one too large or empty: a
        // proxy may take the body for another length, or for none.
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content-Length: 0, 86\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: 0, 86"},
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content-Length: +0\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: +0"},
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content-Length: 0x0\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: 0x0"},
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content-Length: 1e1\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: 1e1"},
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content-Length: 99999999999\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: 99999999999"},
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content-Length:\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: "},
        // Versions not spoken are said so, not answered as HTTP/1.1.
        {"GET /printvb/query?x HTTP/9.9\r\n" + host + "\r\n" + smuggled, "HTTP/1.1 505 HTTP Version Not Supported",
         ", 2, ERROR, 127.0.0.1:1237HTTP version not supported: HTTP/9.9"},
        {"GET /printvb/query?x HTTP/2.0\r\n" + host + "\r\n" + smuggled, "HTTP/1.1 505 HTTP Version Not Supported",
         ", 2, ERROR, 127.0.0.1:1237HTTP version not supported: HTTP/2.0"},
        {"GET /printvb/query?x XYZ\r\n" + host + "\r\n" + smuggled, "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Malformed HTTP version: XYZ"},
        // Header names a proxy may read otherwise.
        {"POST /printvb/query HTTP/1.1\r\n" + host + "Content Length: 38\r\n\r\n" + smuggled,
         "HTTP/1.1 400 Bad Request", ", 2, ERROR, 127.0.0.1:1237Header name not a token: Content Length: 38"},
        {"GET /printvb/query?x HTTP/1.1\r\n" + host + ": x\r\n\r\n" + smuggled, "HTTP/1.1 400 Bad Request",
         ", 2, ERROR, 127.0.0.1:1237Empty header name: : x"},
    });
}

// A page, a print request and a last page share one connection, which only the header of the third
// request brings to an end.
TEST_F(Connections, StayOpenUntilTheClientAsksToClose)
{
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(program.port()));
    EXPECT_EQ(client.get("/").body.toStdString(), "<p>default</p>");
    EXPECT_EQ(client.get("/printvb/query?cetak").body.toStdString(), R"({"Status":"Sukses Dicetak"})");
    // Nothing may follow the answer on its own, neither stray bytes nor a second answer.
    EXPECT_TRUE(client.staysSilentFor(200));
    const HttpResponse last = client.get("/", "Connection: close\r\n");
    EXPECT_EQ(last.body.toStdString(), "<p>default</p>");
    // The answer does not announce the close the client asked for, unlike the 400 answers above,
    // which carry "Connection: close".
    EXPECT_TRUE(last.header(QStringLiteral("Connection")).isNull());
    EXPECT_TRUE(client.waitForClose());
}

TEST_F(Connections, AnswerPipelinedRequestsInOrderWithoutFurtherData)
{
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(program.port()));
    const QByteArray host = RawHttpClient::hostLine(program.port());
    // All three go out in one send and the client writes nothing afterwards, so a program that
    // waited for new data before looking at what it had already received would stall after the
    // first answer. The three bodies differ, which makes a wrong order visible, and the last
    // request asks to close so that the end can be checked too.
    client.send("GET /printvb/query?cetak HTTP/1.1\r\n" + host + "\r\n"
                "GET / HTTP/1.1\r\n" + host + "\r\n"
                "GET /printvb/query?x HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n");
    EXPECT_EQ(client.readResponse().body.toStdString(), R"({"Status":"Sukses Dicetak"})");
    EXPECT_EQ(client.readResponse().body.toStdString(), "<p>default</p>");
    EXPECT_EQ(client.readResponse().body.toStdString(), R"({"Status":"Error"})");
    EXPECT_TRUE(client.waitForClose());
}

// HTTP/1.0 has the opposite default to HTTP/1.1: without a Connection header the connection ends
// after one answer.
TEST_F(Connections, CloseAnHttp10ConnectionAfterItsAnswerUnlessItAsksToKeepIt)
{
    RawHttpClient closing;
    ASSERT_TRUE(closing.connectTo(program.port()));
    // No Host header is sent, and the page is still served: the refusal for a missing Host tested
    // above concerns an HTTP/1.1 request.
    closing.send("GET / HTTP/1.0\r\n\r\n");
    const HttpResponse closed = closing.readResponse();
    EXPECT_EQ(closed.statusLine.toStdString(), "HTTP/1.0 200 Ok");
    EXPECT_TRUE(closed.header(QStringLiteral("Connection")).isNull());
    EXPECT_TRUE(closing.waitForClose(2000));

    // An HTTP/1.0 client takes a connection for closed unless the answer says it stays.
    RawHttpClient kept;
    ASSERT_TRUE(kept.connectTo(program.port()));
    // A page, a missing file and a print request must each be answered with the keep-alive header.
    // Because they share one connection, the second and third also prove that it really stayed
    // open.
    for (const QByteArray &target : {QByteArray("/"), QByteArray("/missing.htm"), QByteArray("/printvb/query?cetak")}) {
        SCOPED_TRACE(target.toStdString());
        kept.send("GET " + target + " HTTP/1.0\r\nHost: localhost:" + QByteArray::number(program.port())
                  + "\r\nConnection: keep-alive\r\n\r\n");
        const HttpResponse answer = kept.readResponse();
        EXPECT_TRUE(answer.statusLine.startsWith(QLatin1String("HTTP/1.0 "))) << answer.statusLine.toStdString();
        EXPECT_EQ(answer.header(QStringLiteral("Connection")).toStdString(), "keep-alive");
    }
    EXPECT_TRUE(kept.staysSilentFor(300));
}

// Nothing follows the header of a 304 or of any answer to a HEAD: a body would be read
// as the beginning of the next answer on the connection.
TEST_F(Connections, AnswerA304AndEveryHeadWithoutABody)
{
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(program.port()));
    const QByteArray host = RawHttpClient::hostLine(program.port());
    // Sending the page's own modification time back makes the condition hold, so the first case
    // gets a 304 without the test knowing the file's date.
    const QByteArray lastModified = client.get("/").header(QStringLiteral("Last-Modified")).toLatin1();
    // The HEAD cases include refusals as well as the page, because an error answer must leave out
    // its body too.
    const struct {
        QByteArray request;
        const char *status;
    } cases[] = {
        {"GET / HTTP/1.1\r\n" + host + "If-Modified-Since: " + lastModified + "\r\n\r\n", "HTTP/1.1 304 Not Modified"},
        {"HEAD / HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 200 Ok"},
        {"HEAD /missing.htm HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 404 Not Found"},
        {"HEAD /../secret.txt HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 403 Forbidden"},
        {"HEAD /printvb/query?cetak HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 501 Not Implemented"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.status);
        client.send(row.request);
        const HttpResponse answer = client.readResponse(false);
        EXPECT_EQ(answer.statusLine.toStdString(), row.status);
        // The short silence gives a body sent late the time to arrive; the next check finds one
        // that came together with the header.
        EXPECT_TRUE(client.staysSilentFor(100));
        EXPECT_TRUE(client.unread().isEmpty());
    }
    // After five answers without a body, an ordinary GET must still read correctly. A leftover
    // byte from any of them would be taken for the start of this answer.
    EXPECT_EQ(client.get("/").body.toStdString(), "<p>default</p>");
}
