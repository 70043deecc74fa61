/*
 * Compares whole HTTP response headers, byte for byte, with the text the builders should give:
 * status pages, headers for dynamic answers and headers for files. Protocol, server lines and date
 * are all passed in, so the expected text is fixed and no clock is involved. Order of the header
 * lines, CRLF endings and the closing blank line are therefore part of what is checked.
 */
#include "service/HttpAnswer.h"

#include <gtest/gtest.h>

namespace {
// The server text may hold several header lines. It is inserted as it stands, without a final line
// break, because the builder adds that.
const QString server = QStringLiteral("Server:@norwiks1.7\r\nX-Powered-By:T");
const QByteArray date = "Sun, 07 Jan 2024 07:00:00 GMT";
} // namespace

// The markup around the status text takes 16 characters before and 19 after it, 35 in all. "404
// Not Found" has 13, which gives the Content-Length of 48.
TEST(HttpAnswer, StatusPageCarriesItsTextInABodyOf35MoreCharacters)
{
    EXPECT_EQ(HttpAnswer::statusPage(QStringLiteral("HTTP/1.1"), QStringLiteral("404 Not Found"), server, date)
                  .toStdString(),
              "HTTP/1.1 404 Not Found\r\nDate:Sun, 07 Jan 2024 07:00:00 GMT\r\nContent-Type:text/html\r\n"
              "Content-Length:48\r\nAccept-Ranges:none\r\nServer:@norwiks1.7\r\nX-Powered-By:T\r\n\r\n"
              "<html><body><h1>404 Not Found</h1></body></html>");
}

TEST(HttpAnswer, StatusPageLeavesOutWhatMayNotFollowAndSaysWhatTheConnectionDoes)
{
    using HttpAnswer::Connection;
    using HttpAnswer::StatusBody;
    // LeftOut drops the body but keeps its type and length, 48 here, while None drops those two
    // lines as well. A Connection line appears right after the date unless it is Unsaid. "400 Bad
    // Request" has 15 characters, hence 50.
    const struct {
        const char *status;
        StatusBody body;
        Connection connection;
        const char *expected;
    } cases[] = {
        {"404 Not Found", StatusBody::LeftOut, Connection::Unsaid,
         "HTTP/1.1 404 Not Found\r\nDate:D\r\nContent-Type:text/html\r\nContent-Length:48\r\nAccept-Ranges:none\r\nS\r\n\r\n"},
        {"304 Not Modified", StatusBody::None, Connection::KeepAlive,
         "HTTP/1.1 304 Not Modified\r\nDate:D\r\nConnection:keep-alive\r\nAccept-Ranges:none\r\nS\r\n\r\n"},
        {"400 Bad Request", StatusBody::Sent, Connection::Close,
         "HTTP/1.1 400 Bad Request\r\nDate:D\r\nConnection:close\r\nContent-Type:text/html\r\nContent-Length:50\r\n"
         "Accept-Ranges:none\r\nS\r\n\r\n<html><body><h1>400 Bad Request</h1></body></html>"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.status);
        EXPECT_EQ(HttpAnswer::statusPage(QStringLiteral("HTTP/1.1"), QString::fromLatin1(row.status), QStringLiteral("S"),
                                         "D", row.body, row.connection)
                      .toStdString(),
                  row.expected);
    }
}

TEST(HttpAnswer, DynamicHeaderFollowsTheHostsAnswer)
{
    // An empty mime type leaves out the Content-Type line. The extra text ends with exactly one
    // line break whether or not it brought its own, as the two Allow rows show. Last-Modified
    // repeats the date unless the extra text already has such a line in whatever case, as in the
    // last row. The status is a double so that 500.13 keeps its fraction while 200 is written
    // without one.
    const struct {
        double status;
        const char *statusText;
        const char *mime;
        const char *extra;
        qint64 length;
        const char *expected;
    } cases[] = {
        {200, "ok", "application/json", "Allow: GET\r\n", 26,
         "HTTP/1.1 200 ok\r\nDate:D\r\nLast-Modified:D\r\nContent-Type:application/json\r\nContent-Length:26\r\n"
         "Accept-Ranges:none\r\nS\r\nAllow: GET\r\n\r\n"},
        {405, "Method Not Allowed", "", "Allow: GET", 0,
         "HTTP/1.1 405 Method Not Allowed\r\nDate:D\r\nLast-Modified:D\r\nContent-Length:0\r\n"
         "Accept-Ranges:none\r\nS\r\nAllow: GET\r\n\r\n"},
        {500.13, "x", "", "last-modified: L", 0,
         "HTTP/1.1 500.13 x\r\nDate:D\r\nContent-Length:0\r\nAccept-Ranges:none\r\nS\r\nlast-modified: L\r\n\r\n"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(HttpAnswer::dynamicHeader(QStringLiteral("HTTP/1.1"), row.status, QString::fromLatin1(row.statusText),
                                            QString::fromLatin1(row.mime), QString::fromLatin1(row.extra), row.length,
                                            QStringLiteral("S"), "D")
                      .toStdString(),
                  row.expected);
    }
}

TEST(HttpAnswer, FileHeaderTakesTheTypeFromTheLastDot)
{
    // The folder "/v.1" has a dot too, so searching from the front would give "1/app.JS" as the
    // extension. The upper-case JS must still be recognised.
    EXPECT_EQ(HttpAnswer::fileHeader(QStringLiteral("HTTP/1.0"), "D",
                                     HttpAnswer::fileHeaderAfterDate(20000, QStringLiteral("/v.1/app.JS"), "L",
                                                                     QStringLiteral("S")))
                  .toStdString(),
              "HTTP/1.0 200 Ok\r\nDate:D\r\nLast-Modified:L\r\nContent-Type:application/javascript\r\n"
              "Content-Length:20000\r\nAccept-Ranges:none\r\nS\r\n\r\n");
    // A name without a dot falls back to the general binary type.
    EXPECT_NE(HttpAnswer::fileHeaderAfterDate(1, QStringLiteral("/v/README"), "L", QStringLiteral("S"))
                  .indexOf("Content-Type:application/octet-stream\r\n"),
              -1);
}
