/*
 * Sends queries through a dispatcher built over a small table of rows and checks the answer, the
 * calls that ran and the values they got. RecordingModule supplies the rows; their calls append to
 * its list and the unload hook counts, so a test dispatches a query and then compares answer, list
 * and count. The options vary what a failing call does to the request, how many parts a query
 * needs and whether the shared connection is used. The last test needs a real database server and
 * is skipped without one.
 */
#include "data/EndpointDispatcher.h"
#include "data/Koneksi.h"
#include "text/Failure.h"
#include "text/FailureLine.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <gtest/gtest.h>

namespace {

using Row = EndpointDispatcher::Row;
using Options = EndpointDispatcher::Options;
using FailureHandling = EndpointDispatcher::FailureHandling;

const QString Printing = QStringLiteral("Sedang Dicetak!!");
const QString Author = QStringLiteral("tbo@norwik");

// A module's table as the modules write theirs: each call records the values it was
// given, so a test sees which calls ran and with what.
struct RecordingModule {
    QStringList calls;
    int unloads = 0;

    // The rows' calls and the unload hook capture this, so the module must outlive the dispatcher
    // and must not be moved or copied in its place. The hook is set on the by-value options and
    // replaces one that the caller had put there.
    EndpointDispatcher dispatcher(Options options = Options())
    {
        options.unloadWindow = [this] { ++unloads; };
        return EndpointDispatcher(QStringLiteral("test"), rows(), options);
    }

    QList<Row> rows()
    {
        // The order counts: cetak-dua stands twice, and a recorded "second row ran" would show
        // that the later row was taken. gagal has two calls, the first of which throws, so a test
        // can see whether the second still runs. A row without an author answers its status alone,
        // and diam, which has neither, answers an empty text.
        return {
            EndpointDispatcher::connectionCheck(),
            {QStringLiteral("cetak-dua"), Printing, Author,
             {[this](const QueryValues &v) { calls << v.at(1) + u'|' + v.at(2); }}},
            {QStringLiteral("cetak-nol"), Printing, std::nullopt,
             {[this](const QueryValues &v) { calls << v.at(0); }}},
            {QStringLiteral("cetak-dua"), QStringLiteral("second row"), std::nullopt,
             {[this](const QueryValues &) { calls << QStringLiteral("second row ran"); }}},
            {QStringLiteral("gagal"), Printing, Author,
             {[](const QueryValues &) { throw Failure(QStringLiteral("printer missing")); },
              [this](const QueryValues &v) { calls << QStringLiteral("next call ") + v.at(1); }}},
            {QStringLiteral("diam"), std::nullopt, std::nullopt,
             {[this](const QueryValues &) { calls << QStringLiteral("diam"); }}},
            {QStringLiteral("tiga"), Printing, std::nullopt,
             {[this](const QueryValues &v) { calls << v.at(1) + u'|' + v.at(2) + u'|' + v.at(3); }}},
        };
    }
};

struct QueryCase {
    const char *query;
    const char *body;
    QStringList calls;
};

const char *const Ok = R"({"Status":"Ok!!"})";
const char *const Error = R"({"Status":"Error"})";
const char *const PrintingBy = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
const char *const PrintingAlone = R"({"Status":"Sedang Dicetak!!"})";

// The list is emptied before the dispatch, so one module can serve a whole table of cases and each
// comparison covers one query.
void expectAnswers(RecordingModule &module, const EndpointDispatcher &dispatcher, const QueryCase &c)
{
    SCOPED_TRACE(c.query);
    module.calls.clear();
    EXPECT_EQ(dispatcher.dispatch(QString::fromUtf8(c.query)).toStdString(), c.body);
    EXPECT_EQ(module.calls, c.calls);
}

// The shared connection opened on the test's database server (pg_virtualenv's
// environment), so that the frame's closing of it can be seen.
bool openSharedConnection()
{
    // Adding a connection under a name already in use would replace the old one, hence the look-up
    // first. The false keeps database() from opening it by itself, so that the result of open()
    // below is the one reported.
    QSqlDatabase db = QSqlDatabase::contains(Koneksi::ConnectionName)
                          ? QSqlDatabase::database(Koneksi::ConnectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Koneksi::ConnectionName);
    return db.open();
}

} // namespace

TEST(EndpointDispatcher, AnswersByTheKeyWithValuesByPosition)
{
    RecordingModule module;
    const EndpointDispatcher dispatcher = module.dispatcher();
    // Position 0 is the key's own value and the names of the others are ignored:
    // cetak-dua=x&norec=R1&view=false gives x, R1 and false, and the call records "R1|false". A
    // value ends at a second equals sign, so a=b=c gives b. A part without an equals sign has no
    // value, so the call that reads it fails and records nothing, while x= gives an empty value
    // and the call runs.
    const QueryCase cases[] = {
        {"cek-konek", Ok, {}},
        {"cek-konek=ya&x=1", Ok, {}},
        {"Cek-Konek", Error, {}},
        {"tidak-ada&a=1&b=2", Error, {}},
        {"", "", {}},
        {"&cek-konek", Error, {}},
        {"=cek-konek", Error, {}},
        {"cetak-dua=x&norec=R1&view=false", PrintingBy, {"R1|false"}},
        {"cetak-dua&a=R1&b=false", PrintingBy, {"R1|false"}},
        {"cetak-dua&a=R1", PrintingBy, {}},
        {"cetak-dua&a=R1&view", PrintingBy, {}},
        {"cetak-dua&a=R1&&", PrintingBy, {}},
        {"cetak-dua&a=b=c&x=", PrintingBy, {"b|"}},
        {"cetak-dua&a=1&b=2&c=3&d=4", PrintingBy, {"1|2"}},
        {"cetak-nol=v0", PrintingAlone, {"v0"}},
        {"cetak-nol", PrintingAlone, {}},
        {"tiga&a=1&b=2&c=3", PrintingAlone, {"1|2|3"}},
        {"gagal&a=1", PrintingBy, {"next call 1"}},
        {"gagal", PrintingBy, {}},
        {"diam&a=1", "", {"diam"}},
    };
    for (const QueryCase &c : cases)
        expectAnswers(module, dispatcher, c);
}

TEST(EndpointDispatcher, UnloadsTheWindowAfterEveryRequest)
{
    RecordingModule module;
    const EndpointDispatcher dispatcher = module.dispatcher();
    // One query of each kind: empty, answered, with a failing call, and with an unknown key. The
    // hook has to run for all four.
    for (const char *query : {"", "cek-konek", "gagal", "lain"})
        dispatcher.dispatch(QString::fromUtf8(query));
    EXPECT_EQ(module.unloads, 4);
}

TEST(EndpointDispatcher, AnUnknownKeyCanBuildNoAnswer)
{
    RecordingModule module;
    Options options;
    options.answersUnknownKey = false;
    const EndpointDispatcher dispatcher = module.dispatcher(options);
    const QueryCase cases[] = {
        {"lain&a=1", "", {}},
        {"&cek-konek", "", {}},
        {"cek-konek", Ok, {}},
        {"cetak-dua&a=1&b=2", PrintingBy, {"1|2"}},
    };
    for (const QueryCase &c : cases)
        expectAnswers(module, dispatcher, c);
}

TEST(EndpointDispatcher, WithoutAnErrorTrapTheFirstFailureReachesTheCaller)
{
    RecordingModule module;
    Options options;
    options.failures = FailureHandling::ReachCaller;
    // A query now needs four parts before its key is looked at: cek-konek&a&b&c is answered, while
    // cek-konek&a&b throws although its key is known.
    options.pairsSplitBeforeKey = 4;
    const EndpointDispatcher dispatcher = module.dispatcher(options);

    const QueryCase answered[] = {
        {"cek-konek&a&b&c", Ok, {}},
        {"cek-konek&a&b&c&d&e", Ok, {}},
        {"Cek-konek&a&b&c", Error, {}},
        {"tiga&a=1&b=2&c=", PrintingAlone, {"1|2|"}},
    };
    for (const QueryCase &c : answered)
        expectAnswers(module, dispatcher, c);
    EXPECT_EQ(module.unloads, 4);

    // These fail at different points: too few parts, an empty first part, a value without an
    // equals sign, and a call that throws. None may leave a recorded call behind.
    for (const char *query : {"", "cek-konek", "cek-konek&a&b", "&a&b&c", "tiga&a=1&b&c=3", "gagal&a=1&b&c"}) {
        SCOPED_TRACE(query);
        module.calls.clear();
        EXPECT_THROW(dispatcher.dispatch(QString::fromUtf8(query)), std::exception);
        EXPECT_TRUE(module.calls.isEmpty());
    }
    // Still the four of the answered queries: a failure that reaches the caller skips the
    // unloading.
    EXPECT_EQ(module.unloads, 4);
}

// The database's text holds no NUL, and the driver cuts the statement it writes at one:
// a value that holds one fails the call that reads it, naming the value, before the call
// runs; the other calls and the answer go on as for any failed call.
TEST(EndpointDispatcher, AValueHoldingANulFailsTheCallThatReadsItBeforeItRuns)
{
    QStringList lines;
    FailureLine::installSink([&](FailureLine::Kind, const QString &line) { lines << line; });
    // Declared after the list, so it is destroyed before it; the sink holds a reference to the
    // list and must be gone by then.
    const auto noSink = qScopeGuard([] { FailureLine::installSink({}); });
    RecordingModule module;
    Options options;
    options.usesConnection = false;
    const EndpointDispatcher dispatcher = module.dispatcher(options);
    const QString nul(QChar(u'\0'));
    // The queries are QString here because a NUL would end the C strings of QueryCase. In the
    // gagal case the first call reads no value, so it runs and fails on its own, and only the
    // second is stopped by the NUL; that makes two lines.
    const struct {
        QString query;
        QStringList calls;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("cetak-dua=x&norec=R1") + nul + QStringLiteral("x&view=false"), {},
         {QStringLiteral("test: cetak-dua: value 1 (norec) holds a NUL character")}},
        {QStringLiteral("gagal&a=") + nul, {},
         {QStringLiteral("test: gagal: printer missing"), QStringLiteral("test: gagal: value 1 (a) holds a NUL character")}},
        // A value no call reads reaches nothing.
        {QStringLiteral("cetak-dua=x&norec=R1&view=false&extra=") + nul, {QStringLiteral("R1|false")}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(FailureLine::escaped(c.query).toStdString());
        module.calls.clear();
        lines.clear();
        EXPECT_EQ(dispatcher.dispatch(c.query).toStdString(), PrintingBy);
        EXPECT_EQ(module.calls, c.calls);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(EndpointDispatcher, EndingAtTheFirstFailureAnswersNothingAndStillUnloads)
{
    RecordingModule module;
    Options options;
    options.failures = FailureHandling::EndRequest;
    // With two parts required, lain&x gets as far as the key and answers Error, while lain alone
    // ends the request with an empty answer.
    options.pairsSplitBeforeKey = 2;
    options.usesConnection = false;
    const EndpointDispatcher dispatcher = module.dispatcher(options);
    // gagal&a=1 ends at its first call: no status is answered and "next call 1" is not recorded,
    // unlike under the default handling.
    const QueryCase cases[] = {
        {"lain&x", Error, {}},
        {"diam&x", "", {"diam"}},
        {"lain", "", {}},
        {"", "", {}},
        {"&x", "", {}},
        {"gagal&a=1", "", {}},
    };
    for (const QueryCase &c : cases)
        expectAnswers(module, dispatcher, c);
    EXPECT_EQ(module.unloads, 6);
}

TEST(EndpointDispatcher, ClosesTheSharedConnectionItUses)
{
    if (!openSharedConnection())
        GTEST_SKIP() << "no database server (run under pg_virtualenv)";
    RecordingModule module;

    for (const char *query : {"", "cek-konek", "gagal"}) {
        SCOPED_TRACE(query);
        // Opened again in each round, because the dispatch before it has closed the connection.
        ASSERT_TRUE(openSharedConnection());
        module.dispatcher().dispatch(QString::fromUtf8(query));
        EXPECT_FALSE(Koneksi::isOpen());
    }

    Options untouched;
    untouched.usesConnection = false;
    ASSERT_TRUE(openSharedConnection());
    module.dispatcher(untouched).dispatch(QStringLiteral("cek-konek"));
    EXPECT_TRUE(Koneksi::isOpen());

    // When the failure goes to the caller the closing is skipped too, so the test closes the
    // connection itself at the end and leaves none open for later tests.
    Options noTrap;
    noTrap.failures = FailureHandling::ReachCaller;
    EXPECT_THROW(module.dispatcher(noTrap).dispatch(QString()), Failure);
    EXPECT_TRUE(Koneksi::isOpen());
    Koneksi::closeConnection();
}
