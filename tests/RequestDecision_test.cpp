/*
 * Checks how a request line, its headers and its body become one decision: what kind of answer to
 * give, which target and parameters to use, and whether the connection closes afterwards.
 * RequestDecision::decide is a static call that gets everything as arguments, so the rows do not
 * depend on one another.
 */
#include "service/RequestDecision.h"

#include <gtest/gtest.h>

using Action = RequestDecision::Action;

TEST(RequestDecision, SplitsTheRequestLineAndChoosesTheAnswer)
{
    // The line is split at its first two blanks; with fewer it is a BadRequestLine and the fields
    // stay empty. Two blanks in a row give an empty target, which still counts as a static file.
    const struct {
        const char *line;
        // A "?" makes a GET Dynamic and a HEAD NotImplemented; without one both ask for a static
        // file.
        Action action;
        const char *method;
        // Every slash is turned into a backslash, those after the "?" too, so "a=1/2?b" becomes
        // "a=1\2?b".
        const char *systemTarget;
        // HTTP/1.0 is kept in either case of letters, but a trailing blank already makes it
        // something else, and anything else is answered as HTTP/1.1.
        const char *version;
        // Filled for Dynamic alone. A GET is cut at its first "?", the rest becoming params; a
        // POST keeps the whole target as uri and takes its params from the body.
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
        // The answer's version is never the client's text.
        {"GET / HTTP/1.1 extra words", Action::StaticFile, "GET", "\\", "HTTP/1.1", "", ""},
        {"GET / FOO<b>", Action::StaticFile, "GET", "\\", "HTTP/1.1", "", ""},
        {"GET / HTTP/1.0 ", Action::StaticFile, "GET", "\\", "HTTP/1.1", "", ""},
        {"GET  HTTP/1.1", Action::StaticFile, "GET", "", "HTTP/1.1", "", ""},
        {"GET /", Action::BadRequestLine, "", "", "", "", ""},
        {"GET", Action::BadRequestLine, "", "", "", "", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.line);
        // Every row gets the same body, so the GET rows also show that theirs is ignored.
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

TEST(RequestDecision, ClosesAfterTheAnswerWhenAskedToOrWhenHttp10DoesNotKeepAlive)
{
    // Builds the shape parseHeaders gives: an upper-case key with the written name and the value.
    // One row below has the name alone, as from a line without a colon, and must count as no
    // option.
    const auto connection = [](const char *value) {
        return HeaderCollection{{QStringLiteral("CONNECTION"), {QStringLiteral("Connection"), QString::fromLatin1(value)}}};
    };
    // HTTP/1.1 stays open unless "close" is among the comma-separated options; HTTP/1.0 closes
    // unless "keep-alive" is there. Case does not matter, and "close" wins when both are given.
    const struct {
        const char *line;
        HeaderCollection headers;
        bool close;
    } cases[] = {
        {"GET / HTTP/1.1", {}, false},
        {"GET / HTTP/1.1", connection("close"), true},
        {"GET / HTTP/1.1", connection("CLOSE"), true},
        {"GET / HTTP/1.1", connection("TE, close"), true},
        {"GET / HTTP/1.1", connection("keep-alive"), false},
        {"GET / HTTP/1.1", {{QStringLiteral("CONNECTION"), {QStringLiteral("Connection")}}}, false},
        {"GET / HTTP/1.0", {}, true},
        {"get / http/1.0", connection("Keep-Alive"), false},
        {"GET / HTTP/1.0", connection("keep-alive, close"), true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(RequestDecision::decide(QString::fromLatin1(row.line), row.headers, {}).closeAfterAnswer, row.close);
    }
}
