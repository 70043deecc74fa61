/*
 * Feeds raw HTTP bytes to a RequestCollector and checks what it makes of them. Bytes enter through
 * append() or readWith(), and collect() judges what is buffered: after Complete the request line,
 * headers and body can be read, after a refusal problem() says why. startNextRequest() gives up
 * the request just taken and keeps the bytes behind it, so it has to stand between two requests on
 * one collector. The cases cover framing, versions, header syntax, size limits and requests that
 * follow one another.
 */
#include "service/RequestCollector.h"

#include <gtest/gtest.h>

#include <algorithm>

using Outcome = RequestCollector::Outcome;

TEST(RequestCollector, CollectsHeaderPairsByUpperCaseName)
{
    // Each entry holds the name as it was written and then the trimmed value, under the
    // upper-cased name. A later line replaces an earlier one, spelling included, so "x-a: two"
    // wins over "X-A: one". parseHeaders is more lenient than collect(), which refuses a blank
    // before the colon and a line without one.
    const HeaderCollection headers = RequestCollector::parseHeaders(
        QStringLiteral("Host :\t example\r\nX-A: one  \r\nx-a: two\r\nNoColon \r\nEmpty:"));
    EXPECT_EQ(headers.value(QStringLiteral("HOST")), (QStringList{QStringLiteral("Host"), QStringLiteral("example")}));
    EXPECT_EQ(headers.value(QStringLiteral("X-A")), (QStringList{QStringLiteral("x-a"), QStringLiteral("two")}));
    // Without a colon the list has one element, while "Empty:" gives two, the second one empty;
    // the length tells the two apart.
    EXPECT_EQ(headers.value(QStringLiteral("NOCOLON")), QStringList{QStringLiteral("NoColon")});
    EXPECT_EQ(headers.value(QStringLiteral("EMPTY")), (QStringList{QStringLiteral("Empty"), QString()}));
    // Five lines make four entries, since the two spellings of X-A share one key.
    EXPECT_EQ(headers.size(), 4);
}

// Several rows break more than one rule, so they also fix which problem is reported. The folded
// lines and the control characters come without a Host header, yet the line itself is named and
// not the missing Host; likewise "transfer-encoding : chunked" is refused for its blank and not
// for the encoding.
TEST(RequestCollector, DecidesByContentLength)
{
    // Repeated headers are judged by name. Content-Length may repeat with the same trimmed value,
    // so 3 and 3 pass but 3 and 30 do not; Connection is compared without regard to case; Host and
    // Origin are refused twice even when equal. Host may be absent under HTTP/1.0 but not under
    // 1.1.
    const struct {
        // Blank lines before the request line are skipped. Bytes past the announced length are not
        // part of the body: a length of 3 takes "abc" from "abcdef". With a length of 5 and three
        // bytes there, the collector waits.
        const char *bytes;
        // UnsupportedVersion is for a well-formed version other than 1.x, such as HTTP/2.0. Text
        // that does not have that form is Refused: HTTP/1.10 has two digits after the point, and
        // in "GET /a b HTTP/1.1" everything after the second blank is taken as the version, "b
        // HTTP/1.1".
        Outcome outcome;
        // The problem quotes the offending value or line as it came. The wording separates two
        // kinds of excess: 1048577, one more than 1 MiB, is a readable number that is too large,
        // while 4294967296, two to the power of 32, is already a bad value.
        const char *bodyOrProblem;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", Outcome::Complete, ""},
        {"\r\n\r\nGET / HTTP/1.1\r\nHost: a\r\n\r\n", Outcome::Complete, ""},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\n\r\nabcdef", Outcome::Complete, "abc"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 3 \r\n\r\nabc", Outcome::Complete, "abc"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", Outcome::Complete, ""},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\nabc", Outcome::NeedMore, ""},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: x1\r\n\r\n", Outcome::Refused,
         "Bad Content-Length header value: x1"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length:\r\n\r\n", Outcome::Refused, "Bad Content-Length header value: "},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: -1\r\n\r\n", Outcome::Refused,
         "Bad Content-Length header value: -1"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 1.5\r\n\r\n", Outcome::Refused,
         "Bad Content-Length header value: 1.5"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 4294967296\r\n\r\n", Outcome::Refused,
         "Bad Content-Length header value: 4294967296"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 1048577\r\n\r\n", Outcome::Refused,
         "Request body too large: 1048577"},
        {"GET / HTTP/1.1\r\nHost: a\r\n", Outcome::NeedMore, ""},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\ncontent-length: 3 \r\n\r\nabc", Outcome::Complete, "abc"},
        // Framing that a proxy in front could read otherwise.
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\nContent-Length: 30\r\n\r\nabc", Outcome::Refused,
         "Different Content-Length header values: 3, 30"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\nContent-Length:\r\n\r\nabc", Outcome::Refused,
         "Different Content-Length header values: 3, "},
        {"POST /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", Outcome::Refused,
         "Transfer-Encoding not accepted: Transfer-Encoding: chunked"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\ntransfer-encoding : chunked\r\n\r\n", Outcome::Refused,
         "Blank before a header's colon: transfer-encoding : chunked"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length\t: 3\r\n\r\nabc", Outcome::Refused,
         "Blank before a header's colon: Content-Length\t: 3"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length\r\n\r\nabc", Outcome::Refused,
         "Header line without a colon: Content-Length"},
        {"GET / HTTP/1.1\r\n\r\n", Outcome::Refused, "No Host header: GET / HTTP/1.1"},
        {"GET / http/1.1\r\nX-A: 1\r\n\r\n", Outcome::Refused, "No Host header: GET / http/1.1"},
        {"GET / HTTP/1.0\r\n\r\n", Outcome::Complete, ""},
        {"GET / HTTP/1.1\r\nHost: a\r\nhost: b\r\n\r\n", Outcome::Refused, "Two Host headers: a, b"},
        {"GET / HTTP/1.0\r\nHost: a\r\nHost: a\r\n\r\n", Outcome::Refused, "Two Host headers: a, a"},
        {"GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\nconnection: Close \r\n\r\n", Outcome::Complete, ""},
        {"GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\nConnection: keep-alive\r\n\r\n", Outcome::Refused,
         "Different Connection header values: close, keep-alive"},
        {"GET / HTTP/1.1\r\nHost: a\r\nOrigin: http://a\r\nOrigin: http://a\r\n\r\n", Outcome::Refused,
         "Two Origin headers: http://a, http://a"},
        {"GET / HTTP/1.1\r\nX-A: one\r\n two\r\n\r\n", Outcome::Refused, "Folded header line:  two"},
        {"GET / HTTP/1.1\r\n\tX-A: one\r\n\r\n", Outcome::Refused, "Folded header line: \tX-A: one"},
        {"GET / HTTP/1.1\r\nX-A: one\nTransfer-Encoding: chunked\r\n\r\n", Outcome::Refused,
         "Control character in a header line: X-A: one\nTransfer-Encoding: chunked"},
        {"GET / HTTP/1.1\r\nX-A: one\rtwo\r\n\r\n", Outcome::Refused,
         "Control character in a header line: X-A: one\rtwo"},
        {"GET / HTTP/1.1\r\nHost: a\r\nX-A: a\tb\r\n\r\n", Outcome::Complete, ""},
        {"GET / HTTP/1.1\nX-INJECTED: YES\r\n\r\n", Outcome::Refused,
         "Control character in the request line: GET / HTTP/1.1\nX-INJECTED: YES"},
        {"GET /\ta HTTP/1.1\r\n\r\n", Outcome::Refused, "Control character in the request line: GET /\ta HTTP/1.1"},
        // Content-Length is plain decimal digits, nothing else (RFC 9110 §8.6).
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 0, 86\r\n\r\n", Outcome::Refused,
         "Bad Content-Length header value: 0, 86"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: +0\r\n\r\n", Outcome::Refused, "Bad Content-Length header value: +0"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: -0\r\n\r\n", Outcome::Refused, "Bad Content-Length header value: -0"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 0x0\r\n\r\n", Outcome::Refused, "Bad Content-Length header value: 0x0"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 1e1\r\n\r\n", Outcome::Refused, "Bad Content-Length header value: 1e1"},
        // The version is HTTP/DIGIT.DIGIT; of those only 1.x is spoken.
        {"GET / HTTP/9.9\r\nHost: a\r\n\r\n", Outcome::UnsupportedVersion, "HTTP version not supported: HTTP/9.9"},
        {"GET / HTTP/2.0\r\nHost: a\r\n\r\n", Outcome::UnsupportedVersion, "HTTP version not supported: HTTP/2.0"},
        {"GET / HTTP/0.9\r\n\r\n", Outcome::UnsupportedVersion, "HTTP version not supported: HTTP/0.9"},
        {"GET / XYZ\r\nHost: a\r\n\r\n", Outcome::Refused, "Malformed HTTP version: XYZ"},
        {"GET / HTTP/1.10\r\nHost: a\r\n\r\n", Outcome::Refused, "Malformed HTTP version: HTTP/1.10"},
        {"GET /a b HTTP/1.1\r\nHost: a\r\n\r\n", Outcome::Refused, "Malformed HTTP version: b HTTP/1.1"},
        {"GET / HTTP/1.2\r\nHost: a\r\n\r\n", Outcome::Complete, ""},
        {"get / http/1.0\r\n\r\n", Outcome::Complete, ""},
        // A header's name is a token: no blank inside, never empty.
        {"GET / HTTP/1.1\r\nHost: a\r\nContent Length: 3\r\n\r\n", Outcome::Refused,
         "Header name not a token: Content Length: 3"},
        {"GET / HTTP/1.1\r\nHost: a\r\nX\tA: 3\r\n\r\n", Outcome::Refused, "Header name not a token: X\tA: 3"},
        {"GET / HTTP/1.1\r\nHost: a\r\nX(A): 3\r\n\r\n", Outcome::Refused, "Header name not a token: X(A): 3"},
        {"GET / HTTP/1.1\r\nHost: a\r\n: 3\r\n\r\n", Outcome::Refused, "Empty header name: : 3"},
        {"GET / HTTP/1.1\r\nHost: a\r\nX-A_b.c~1!: 3\r\n\r\n", Outcome::Complete, ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.bytes);
        // A new collector for each row, so no bytes or problem of an earlier row can reach the
        // next one.
        RequestCollector collector;
        collector.append(row.bytes);
        EXPECT_EQ(collector.collect(), row.outcome);
        // While more bytes are needed the body must still read as empty, even when a part of it
        // has arrived; for the other outcomes the problem is compared.
        const QString seen = row.outcome == Outcome::Complete || row.outcome == Outcome::NeedMore
                               ? collector.body()
                               : collector.problem();
        EXPECT_EQ(seen.toStdString(), row.bodyOrProblem);
    }
}

TEST(RequestCollector, CollectsByteByByteAndKeepsWhatFollowsForTheNextRequest)
{
    // HTTP/1.0 needs no Host header. The second request follows the two body bytes "xy" directly,
    // so Content-Length alone marks where it begins.
    const QByteArray bytes = "POST /a HTTP/1.0\r\nContent-Length: 2\r\n\r\nxyGET /b HTTP/1.0\r\n\r\n";
    RequestCollector collector;
    Outcome outcome = Outcome::NeedMore;
    qsizetype fed = 0;
    // collect() is asked again after every byte, so a NeedMore answer must lose nothing. The loop
    // ends with the "y", and fed then points at the "G" of the second request.
    while (outcome == Outcome::NeedMore && fed < bytes.size()) {
        collector.append(bytes.mid(fed++, 1));
        outcome = collector.collect();
    }
    ASSERT_EQ(outcome, Outcome::Complete);
    EXPECT_EQ(collector.requestLine().toStdString(), "POST /a HTTP/1.0");
    EXPECT_EQ(collector.body().toStdString(), "xy");
    // The rest is appended while the first request is still current, so startNextRequest() must
    // drop that request alone and keep these bytes.
    collector.append(bytes.mid(fed));
    collector.startNextRequest();
    EXPECT_TRUE(collector.hasBufferedBytes());
    EXPECT_EQ(collector.collect(), Outcome::Complete);
    EXPECT_EQ(collector.requestLine().toStdString(), "GET /b HTTP/1.0");
    // The second request has no headers, so a Content-Length here would be left over from the
    // first.
    EXPECT_TRUE(collector.headers().isEmpty());
}

// What the system holds is read whole, whatever room a read is given, and after a
// request taken the bytes behind it keep their order; a flood stops being read once it
// is more than a request may be.
TEST(RequestCollector, ReadsAllThatWaitsAndNoMoreThanARequestMayBe)
{
    const QByteArray body(100 * 1024, 'b');
    QByteArray waiting = "POST /a HTTP/1.1\r\nHost: a\r\nContent-Length: " + QByteArray::number(body.size())
                       + "\r\n\r\n" + body + "GET /b HTTP/1.1\r\nHost: a\r\n\r\n";
    // Plays the system's side of a read: it hands over at most the room offered, removes those
    // bytes from the front and returns their count, which is 0 once nothing waits.
    const auto fromWaiting = [&waiting](char *into, qint64 most) {
        const qint64 taken = std::min<qint64>(most, waiting.size());
        std::copy_n(waiting.constData(), taken, into);
        waiting.remove(0, taken);
        return taken;
    };
    RequestCollector collector;
    // Taken before the read, because fromWaiting shortens waiting as it goes.
    const qint64 all = waiting.size();
    EXPECT_EQ(collector.readWith(fromWaiting), all);
    EXPECT_TRUE(waiting.isEmpty());
    ASSERT_EQ(collector.collect(), Outcome::Complete);
    EXPECT_EQ(collector.body().size(), body.size());
    collector.startNextRequest();
    // GET /b is still unread in the collector when GET /c arrives, so the loop below shows that
    // new bytes go behind the old ones.
    waiting = "GET /c HTTP/1.1\r\nHost: a\r\n\r\n";
    const qint64 next = waiting.size();
    EXPECT_EQ(collector.readWith(fromWaiting), next);
    for (const char *line : {"GET /b HTTP/1.1", "GET /c HTTP/1.1"}) {
        ASSERT_EQ(collector.collect(), Outcome::Complete);
        EXPECT_EQ(collector.requestLine().toStdString(), line);
        collector.startNextRequest();
    }

    // Four times the sum of two header limits and a body limit, so even half the flood is twice
    // that sum. The read may go somewhat past the limit but has to stop well before that half.
    const qint64 flood = 4 * (2 * RequestCollector::MaxHeaderBytes + RequestCollector::MaxBodyBytes);
    waiting = QByteArray(flood, 'x');
    const qint64 read = collector.readWith(fromWaiting);
    EXPECT_FALSE(collector.withinLimit());
    EXPECT_LT(read, flood / 2);
    // What was not read must still be waiting: the collector takes no bytes that it does not
    // count.
    EXPECT_EQ(waiting.size(), flood - read);
}

TEST(RequestCollector, RefusesRequestLinesAndHeaderBlocksOver64KiB)
{
    // One byte over the limit. Each part is tried without its line end and with it, because a
    // sender that never ends the line must be refused and not waited for.
    const QByteArray huge(RequestCollector::MaxHeaderBytes + 1, 'a');
    const struct {
        QByteArray bytes;
        const char *problem;
    } cases[] = {
        {huge, "Request line too long"},
        {"GET /" + huge + " HTTP/1.1\r\n\r\n", "Request line too long"},
        {"GET / HTTP/1.1\r\nX: " + huge, "Header block too long"},
        {"GET / HTTP/1.1\r\nX: " + huge + "\r\n\r\n", "Header block too long"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.problem);
        RequestCollector collector;
        collector.append(row.bytes);
        EXPECT_EQ(collector.collect(), Outcome::TooLarge);
        EXPECT_EQ(collector.problem().toStdString(), row.problem);
    }
    RequestCollector atLimit;
    // "GET /" has 5 bytes and " HTTP/1.0" has 9, so the line comes to 6 less than the limit, and
    // with the two line ends the whole request to 2 less.
    atLimit.append("GET /" + QByteArray(RequestCollector::MaxHeaderBytes - 20, 'a') + " HTTP/1.0\r\n\r\n");
    EXPECT_EQ(atLimit.collect(), Outcome::Complete);
}

// A keep-alive client sends the same header lines again and again; what its requests get
// must not depend on the request before them.
TEST(RequestCollector, JudgesARepeatedHeaderBlockByItsOwnRequest)
{
    // The first row repeats the header lines under another version: without a Host they pass for
    // 1.0 and fail for 1.1. The second keeps the headers and changes the body, and the third
    // changes the Host, so neither an old body nor old headers may be reused.
    const struct {
        const char *first;
        const char *second;
        Outcome outcome;
        const char *problemOrBody;
    } cases[] = {
        {"GET / HTTP/1.0\r\nAccept: x\r\n\r\n", "GET / HTTP/1.1\r\nAccept: x\r\n\r\n", Outcome::Refused,
         "No Host header: GET / HTTP/1.1"},
        {"GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\nxy", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\nzw",
         Outcome::Complete, "zw"},
        {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", "GET / HTTP/1.1\r\nHost: b\r\n\r\n", Outcome::Complete, ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.second);
        RequestCollector collector;
        // Both requests arrive in one piece, so the second is already buffered while the first is
        // being judged.
        collector.append(QByteArray(row.first) + row.second);
        ASSERT_EQ(collector.collect(), Outcome::Complete);
        collector.startNextRequest();
        ASSERT_EQ(collector.collect(), row.outcome);
        // A refused request has just its problem to compare; the body and headers are checked for
        // complete ones.
        if (row.outcome != Outcome::Complete) {
            EXPECT_EQ(collector.problem().toStdString(), row.problemOrBody);
            continue;
        }
        EXPECT_EQ(collector.body().toStdString(), row.problemOrBody);
        // A collector that sees the second request alone gives the headers to expect, so anything
        // carried over from the first shows as a difference.
        RequestCollector fresh;
        fresh.append(row.second);
        ASSERT_EQ(fresh.collect(), Outcome::Complete);
        EXPECT_EQ(collector.headers(), fresh.headers());
    }
}
