// The router's answers, through the real program.
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Starts the real program for a test and talks plain HTTP to it, so that status line, header
// spelling and body are compared as they were sent. SetUp starts the program first and asks for
// its port only afterwards, then connects the client there. Each test sends its requests one after
// another through that one client, and the last test also reads what the program logged about
// them.
class Endpoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed start ends the test here and shows the program's own output, so no request is
        // tried against a program that is not running.
        ASSERT_TRUE(program.start()) << program.output().toStdString();
        ASSERT_TRUE(client.connectTo(program.port()));
    }

    ProgramUnderTest program;
    RawHttpClient client;
};

} // namespace

TEST_F(Endpoints, AnswerEveryGetWithStatus200AndJson)
{
    // The key is matched after percent-decoding and by case: cet%61k becomes cetak and succeeds,
    // Cetak is an error. An empty query, a broken escape such as cetak% and an unknown path get an
    // empty body, yet still status 200.
    const struct {
        const char *target;
        const char *body;
    } cases[] = {
        {"/printvb/query?cetak", R"({"Status":"Sukses Dicetak"})"},
        {"/printvb/query?Cetak", R"({"Status":"Error"})"},
        {"/printvb/query?cet%61k", R"({"Status":"Sukses Dicetak"})"},
        {"/printvb/query?", ""},
        {"/printvb/query?cetak%", ""},
        {"/PRINTVB/QUERY?cetak", ""},
        {"/printvb/kasir?cek-konek", R"({"Status":"Error"})"},
        {"/no/such/path?x=1", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.target);
        const HttpResponse response = client.get(row.target);
        EXPECT_EQ(response.statusLine.toStdString(), "HTTP/1.1 200 ok");
        EXPECT_EQ(response.header(QStringLiteral("Content-Type")).toStdString(), "application/json");
        // The length counts bytes: 27 for the success answer, 18 for the error, 0 for an empty
        // body.
        EXPECT_EQ(response.header(QStringLiteral("Content-Length")).toInt(), qstrlen(row.body));
        EXPECT_EQ(response.body.toStdString(), row.body);
    }
}

TEST_F(Endpoints, SendTheHeaderLinesInTheirOrder)
{
    const HttpResponse response = client.get("/printvb/query?cetak");
    EXPECT_EQ(response.headerNames(),
              (QStringList{QStringLiteral("Date"), QStringLiteral("Last-Modified"), QStringLiteral("Content-Type"),
                           QStringLiteral("Content-Length"), QStringLiteral("Accept-Ranges"), QStringLiteral("Server"),
                           QStringLiteral("X-Powered-By"), QStringLiteral("X-MESSAGE"),
                           QStringLiteral("Access-Control-Allow-Origin"), QStringLiteral("Allow")}));
    // The raw text also fixes the spacing: no blank after the colon in the first three lines, one
    // in the last two, and the empty line straight after Allow.
    EXPECT_TRUE(response.raw.contains("\r\nServer:@norwiks1.7\r\nX-Powered-By:Tolvane\r\n"
                                      "X-MESSAGE:Selamat menunaikan ibadah puasa\r\n"
                                      "Access-Control-Allow-Origin: http://localhost\r\nAllow: GET\r\n\r\n"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][a-z]{2}, \\d\\d [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d GMT$"))
                    .match(response.header(QStringLiteral("Date")))
                    .hasMatch());
}

TEST_F(Endpoints, RefuseOtherMethodsAndHeadWithAQuery)
{
    client.send("POST /printvb/kasir HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "Content-Length: 5\r\n\r\ncetak");
    const HttpResponse post = client.readResponse();
    EXPECT_EQ(post.statusLine.toStdString(), "HTTP/1.1 405 Method Not Allowed");
    EXPECT_EQ(post.header(QStringLiteral("Allow")).toStdString(), "GET");
    EXPECT_EQ(post.header(QStringLiteral("Content-Length")).toStdString(), "0");
    EXPECT_TRUE(post.header(QStringLiteral("Content-Type")).isNull());

    client.send("HEAD /printvb/query?cetak HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "\r\n");
    const HttpResponse head = client.readResponse(false);
    EXPECT_EQ(head.statusLine.toStdString(), "HTTP/1.1 501 Not Implemented");
}

TEST_F(Endpoints, LogEachRequestWithTheLatestDynamicPath)
{
    client.get("/printvb/query?cetak");
    client.send("POST /printvb/other HTTP/1.1\r\n" + RawHttpClient::hostLine(program.port()) + "Content-Length: 0\r\n\r\n");
    // This reply has to be taken off the connection before the next request, whose own reply
    // follows it.
    client.readResponse();
    client.get("/missing.htm");
    ASSERT_TRUE(program.waitForLogLines(4));
    const QStringList lines = program.logLines();
    // The path of the first request stays in front of later targets, even for a POST or a missing
    // page: /missing.htm is logged as /printvb/query/missing.htm.
    const char *endings[] = {
        ", -1, , 3, 0, , :1237DuvaServer service started",
        ", , 2, 1, GET, 127.0.0.1:1237/printvb/query/printvb/query?cetak",
        ", , 2, 3, POST, 127.0.0.1:1237/printvb/query/printvb/other",
        ", , 2, 0, GET, 127.0.0.1:1237/printvb/query/missing.htm",
    };
    // The exact count also keeps the index below within both lists.
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        EXPECT_TRUE(lines[i].endsWith(QString::fromLatin1(endings[i])));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d, ")).match(lines[i]).hasMatch());
    }
}
