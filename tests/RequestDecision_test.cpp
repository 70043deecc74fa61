#include "service/RequestDecision.h"

#include <gtest/gtest.h>

using Action = RequestDecision::Action;

TEST(RequestDecision, SplitsTheRequestLineAndChoosesTheAnswer)
{
    const struct {
        const char *line;
        Action action;
        const char *method;
        const char *systemTarget;
        const char *version;
        const char *uri;
        const char *params;
    } cases[] = {
        {"GET /a/b.htm HTTP/1.1", Action::StaticFile, "GET", "\\a\\b.htm", "HTTP/1.1", "", ""},
        {"get / http/1.0", Action::StaticFile, "GET", "\\", "HTTP/1.0", "", ""},
        {"HEAD /x HTTP/1.1", Action::StaticFile, "HEAD", "\\x", "HTTP/1.1", "", ""},
        {"HEAD /x?y HTTP/1.1", Action::NotImplemented, "HEAD", "\\x?y", "HTTP/1.1", "", ""},
        {"GET /printvb/kasir?a=1/2?b HTTP/1.1", Action::Dynamic, "GET", "\\printvb\\kasir?a=1\\2?b", "HTTP/1.1",
         "\\printvb\\kasir", "a=1\\2?b"},
        {"GET /p? HTTP/1.1", Action::Dynamic, "GET", "\\p?", "HTTP/1.1", "\\p", ""},
        {"POST /printvb/kasir?q HTTP/1.1", Action::Dynamic, "POST", "\\printvb\\kasir?q", "HTTP/1.1",
         "\\printvb\\kasir?q", "body"},
        {"PUT /x HTTP/1.1", Action::OtherMethod, "PUT", "\\x", "HTTP/1.1", "", ""},
        {"GET / HTTP/1.1 extra words", Action::StaticFile, "GET", "\\", "HTTP/1.1 EXTRA WORDS", "", ""},
        {"GET  HTTP/1.1", Action::StaticFile, "GET", "", "HTTP/1.1", "", ""},
        {"GET /", Action::BadRequestLine, "", "", "", "", ""},
        {"GET", Action::BadRequestLine, "", "", "", "", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.line);
        const RequestDecision decision =
            RequestDecision::decide(QString::fromLatin1(row.line), {}, QStringLiteral("body"));
        EXPECT_EQ(decision.action, row.action);
        EXPECT_EQ(decision.method.toStdString(), row.method);
        EXPECT_EQ(decision.systemTarget.toStdString(), row.systemTarget);
        EXPECT_EQ(decision.httpVersion.toStdString(), row.version);
        EXPECT_EQ(decision.uri.toStdString(), row.uri);
        EXPECT_EQ(decision.params.toStdString(), row.params);
    }
}

TEST(RequestDecision, ClosesAfterTheAnswerOnlyWhenAskedTo)
{
    const struct {
        HeaderCollection headers;
        bool close;
    } cases[] = {
        {{}, false},
        {{{QStringLiteral("CONNECTION"), {QStringLiteral("Connection"), QStringLiteral("close")}}}, true},
        {{{QStringLiteral("CONNECTION"), {QStringLiteral("connection"), QStringLiteral("CLOSE")}}}, true},
        {{{QStringLiteral("CONNECTION"), {QStringLiteral("Connection"), QStringLiteral("keep-alive")}}}, false},
        {{{QStringLiteral("CONNECTION"), {QStringLiteral("Connection")}}}, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.close);
        EXPECT_EQ(RequestDecision::decide(QStringLiteral("GET / HTTP/1.1"), row.headers, {}).closeAfterAnswer,
                  row.close);
    }
}
