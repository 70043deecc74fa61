// Which web pages may reach the endpoints, with the origin the program folder's
// Setting.ini names.
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"

#include <gtest/gtest.h>

namespace {

// Starts the program with a configured origin and sends it requests with the headers browsers add,
// checking which are served and what is logged. SetUp has to write Setting.ini before the start
// and connect the client after it, when the port is known. One test goes through combinations of
// Origin, Referer and Sec-Fetch headers; the other repeats a refused request and counts log lines,
// so it compares with the count taken before its first request.
class OriginRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        program.writeFile(QStringLiteral("app/Setting.ini"),
                          "[Server]\r\nOrigin=http://rs.example:8000~\r\nBanner=RS Wenhaven~\r\n");
        ASSERT_TRUE(program.start()) << program.output().toStdString();
        ASSERT_TRUE(client.connectTo(program.port()));
    }

    ProgramUnderTest program;
    RawHttpClient client;
};

} // namespace

TEST_F(OriginRule, ServesOnlyPagesOfTheConfiguredOrigin)
{
    const struct {
        const char *headers;
        const char *status;
    } cases[] = {
        {"", "HTTP/1.1 200 ok"},
        {"Origin: http://rs.example:8000\r\n", "HTTP/1.1 200 ok"},
        {"Origin: http://localhost\r\n", "HTTP/1.1 403 Forbidden"},
        {"Sec-Fetch-Site: none\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n", "HTTP/1.1 200 ok"},
        {"Sec-Fetch-Site: none\r\n", "HTTP/1.1 403 Forbidden"},
        {"Sec-Purpose: prefetch\r\nSec-Fetch-Site: none\r\nSec-Fetch-Mode: navigate\r\n", "HTTP/1.1 403 Forbidden"},
        {"Sec-Fetch-Site: cross-site\r\n", "HTTP/1.1 403 Forbidden"},
        {"Sec-Fetch-Site: cross-site\r\nReferer: http://rs.example:8000/kasir\r\n", "HTTP/1.1 200 ok"},
        {"Sec-Fetch-Site: cross-site\r\nReferer: http://evil.example/\r\n", "HTTP/1.1 403 Forbidden"},
        {"Referer: http://evil.example/\r\n", "HTTP/1.1 403 Forbidden"},
        {"Referer: http://rs.example:8000/kasir\r\n", "HTTP/1.1 200 ok"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.headers);
        const HttpResponse response = client.get("/printvb/query?cetak", row.headers);
        EXPECT_EQ(response.statusLine.toStdString(), row.status);
        // Checked for refusals too: the header names the configured origin, never the caller's.
        EXPECT_EQ(response.header(QStringLiteral("Access-Control-Allow-Origin")).toStdString(),
                  "http://rs.example:8000");
        EXPECT_EQ(response.header(QStringLiteral("X-Powered-By")).toStdString(), "RS Wenhaven");
    }
    client.send("POST /printvb/query HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "Origin: http://evil.example\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(client.readResponse().statusLine.toStdString(), "HTTP/1.1 403 Forbidden");
}

// A hostile page that asks again and again adds a line for its first refusal, not one for
// each: the rest are counted in one line a minute.
TEST_F(OriginRule, LogsARefusalThatComesAgainAndAgainOnce)
{
    const int linesBefore = program.logLines().size();
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(client.get("/printvb/query?cetak", "Origin: http://evil.example\r\n").statusLine.toStdString(),
                  "HTTP/1.1 403 Forbidden");
    // The refused request's line is its refusal's.
    ASSERT_TRUE(program.waitForLogLines(linesBefore + 1));
    // A served request adds a line of its own, so the log must end exactly two lines longer: one
    // for 300 refusals, one for this.
    ASSERT_EQ(client.get("/printvb/query?cetak").statusLine.toStdString(), "HTTP/1.1 200 ok");
    ASSERT_TRUE(program.waitForLogLines(linesBefore + 2));
    const QStringList lines = program.logLines();
    EXPECT_EQ(lines.size(), linesBefore + 2);
    EXPECT_EQ(lines.filter(QStringLiteral("Origin not served: http://evil.example")).size(), 1);
}
