/*
 * Sends requests through a router with a small table of paths and checks the answer, the
 * dispatcher called and the path the router remembers. The fixture's route fills the request, lets
 * the router write the answer into the same object and returns it. Dispatchers in the table note
 * their call in the shared list calls, so a test can tell an empty answer from a dispatcher that
 * was not reached. A test with several requests clears that list before each one.
 */
#include "service/RequestRouter.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

namespace {

struct Routed {
    DynamicRequestArgs args;
    QStringList calls;
};

// A table whose dispatchers record what they were called with.
class RouterTable : public ::testing::Test {
protected:
    // Holds one entry per situation: two dispatchers that record, one path without a dispatcher,
    // and one whose dispatcher throws. The lambdas keep a pointer to the fixture, so the router
    // must not outlive it.
    RouterTable()
        : router({{QStringLiteral("\\printvb\\query"), [this](const QString &q) { return record("query", q); }},
                  {QStringLiteral("\\printvb\\kasir"), {}},
                  {QStringLiteral("\\printvb\\failing"),
                   [](const QString &) -> QByteArray { throw Failure(QStringLiteral("no printer")); }},
                  {QStringLiteral("\\printvb\\echo"), [this](const QString &q) { return record("echo", q); }}})
    {
    }

    // Answers with the query it received, so the body shows the text after decoding.
    QByteArray record(const char *name, const QString &query)
    {
        calls.append(QString::fromLatin1(name) + u':' + query);
        return query.toUtf8();
    }

    DynamicRequestArgs route(const char *method, const char *uri, const char *params)
    {
        DynamicRequestArgs args;
        args.Method = QString::fromLatin1(method);
        args.URI = QString::fromLatin1(uri);
        args.Params = QString::fromLatin1(params);
        router.DynamicRequest(args);
        return args;
    }

    QStringList calls;
    RequestRouter router;
};

} // namespace

// A GET gets the same status, type and headers whether or not something handled it; an unknown
// path, different letter case, a bad escape and a thrown Failure differ in the empty body alone.
// The first row shows the decoding: "+" becomes a space, "%2B" a plus and "%2F" a slash, while the
// backslash stays.
TEST_F(RouterTable, AnswersEveryGetWithJsonAndTheDispatchersBytes)
{
    const struct {
        const char *uri;
        const char *params;
        const char *body;
        const char *call;
    } cases[] = {
        {"\\printvb\\echo", "a+b%2B%2F\\c", "a b+/\\c", "echo:a b+/\\c"},
        {"\\printvb\\echo", "", "", "echo:"},
        {"\\printvb\\query", "cetak", "cetak", "query:cetak"},
        {"\\PRINTVB\\ECHO", "x", "", nullptr},
        {"\\printvb\\kasir", "cetak-x=1", "", nullptr},  // a module not in this build
        {"\\printvb\\nothing", "x", "", nullptr},
        {"\\printvb\\echo", "bad%", "", nullptr},
        {"\\printvb\\failing", "x", "", nullptr},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.uri) + "?" + row.params);
        calls.clear();
        const DynamicRequestArgs args = route("GET", row.uri, row.params);
        EXPECT_EQ(args.RespStatus, 200);
        EXPECT_EQ(args.RespStatusText.toStdString(), "ok");
        EXPECT_EQ(args.RespMIME.toStdString(), "application/json");
        EXPECT_EQ(args.RespExtraHeaders.toStdString(), "Allow: GET\r\n");
        EXPECT_EQ(args.RespBody.toStdString(), row.body);
        // A null call means that nothing was recorded. For "bad%" the echo dispatcher is not
        // reached, whereas the failing one does run but throws without recording.
        EXPECT_EQ(calls, row.call ? QStringList{QString::fromLatin1(row.call)} : QStringList{});
        // The path is remembered also when no dispatcher answered for it, and in the letter case
        // it was sent in.
        EXPECT_EQ(router.urlLengkap().toStdString(), row.uri);
    }
}

TEST_F(RouterTable, RefusesOtherMethodsWithoutTouchingTheLatestPath)
{
    // Leaves a known latest path behind, one that differs from the path of the POST, so that a
    // change made by the refused request would show.
    route("GET", "\\printvb\\nothing", "x");
    const DynamicRequestArgs args = route("POST", "\\printvb\\echo", "body");
    EXPECT_EQ(args.RespStatus, 405);
    EXPECT_EQ(args.RespStatusText.toStdString(), "Method Not Allowed");
    EXPECT_TRUE(args.RespMIME.isEmpty());
    EXPECT_TRUE(args.RespBody.isEmpty());
    EXPECT_EQ(args.RespExtraHeaders.toStdString(), "Allow: GET\r\n");
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(router.urlLengkap().toStdString(), "\\printvb\\nothing");
}
