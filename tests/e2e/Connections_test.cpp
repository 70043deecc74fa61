// How the real program treats a connection: malformed requests, keep-alive, closing and
// pipelined requests.
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"

#include <gtest/gtest.h>

namespace {

class Connections : public ::testing::Test {
protected:
    void SetUp() override
    {
        program.writeFile(QStringLiteral("VDir/index.htm"), "<p>default</p>");
        ASSERT_TRUE(program.start()) << program.output().toStdString();
    }

    ProgramUnderTest program;
};

} // namespace

TEST_F(Connections, CloseWithoutAnswerOnWhatCannotBeServed)
{
    const struct {
        QByteArray request;
        const char *logEnding;
    } cases[] = {
        {"GET /\r\n\r\n", ", 2, ERROR, 127.0.0.1:1237Bad Request Line: GET /"},
        {"POST /x HTTP/1.1\r\nContent-Length: ten\r\n\r\n",
         ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: ten"},
        {"POST /x HTTP/1.1\r\nContent-Length: -4\r\n\r\n",
         ", 2, ERROR, 127.0.0.1:1237Bad Content-Length header value: -4"},
        {"PUT /x HTTP/1.1\r\n\r\n", ", -1, PUT, 127.0.0.1:1237/x"},
        {"GET / HTTP/1.1\r\nX: " + QByteArray(70000, 'x') + "\r\n\r\n", ", 2, ERROR, 127.0.0.1:1237Header block too long"},
    };
    int lines = 1;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.logEnding);
        RawHttpClient client;
        ASSERT_TRUE(client.connectTo(program.port()));
        client.send(row.request);
        EXPECT_TRUE(client.waitForClose());
        EXPECT_TRUE(client.unread().isEmpty());
        ASSERT_TRUE(program.waitForLogLines(++lines));
        EXPECT_TRUE(program.logLines().last().endsWith(QString::fromLatin1(row.logEnding)))
            << program.logLines().last().left(200).toStdString();
    }
}

TEST_F(Connections, StayOpenUntilTheClientAsksToClose)
{
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(program.port()));
    EXPECT_EQ(client.get("/").body.toStdString(), "<p>default</p>");
    EXPECT_EQ(client.get("/printvb/query?cetak").body.toStdString(), R"({"Status":"Sukses Dicetak"})");
    EXPECT_TRUE(client.staysSilentFor(200));
    const HttpResponse last = client.get("/", "Connection: close\r\n");
    EXPECT_EQ(last.body.toStdString(), "<p>default</p>");
    EXPECT_TRUE(last.header(QStringLiteral("Connection")).isNull());
    EXPECT_TRUE(client.waitForClose());
}

TEST_F(Connections, AnswerPipelinedRequestsInOrderWithoutFurtherData)
{
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(program.port()));
    client.send("GET /printvb/query?cetak HTTP/1.1\r\n\r\n"
                "GET / HTTP/1.1\r\n\r\n"
                "GET /printvb/query?x HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(client.readResponse().body.toStdString(), R"({"Status":"Sukses Dicetak"})");
    EXPECT_EQ(client.readResponse().body.toStdString(), "<p>default</p>");
    EXPECT_EQ(client.readResponse().body.toStdString(), R"({"Status":"Error"})");
    EXPECT_TRUE(client.waitForClose());
}
