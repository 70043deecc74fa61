#pragma once

#include "data/KeyCall.h"
#include "data/QueryValues.h"
#include "data/RequestQuery.h"
#include "text/JNode.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The frame every module endpoint runs a request through: open the shared connection,
// choose the row whose key equals the name of the query's first pair (exactly, case
// included, first row wins), run the row's calls with the values by position, answer
// the row's status and author tag, close the connection, unload the module's window.
// A module describes its endpoint as a table of rows; the router calls dispatch().
class EndpointDispatcher {
public:
    // What a key's member gives.
    enum class Output {
        // Printed pages (a PDF where the printer is a folder), which the demo prints and checks.
        Pages,
        // A window on the workstation (the photo, the radiology viewer, the dental chart).
        Window,
        // A file for another program: a workbook the desktop opens, an export, a PACS order.
        File,
        // Label-printer commands, sent to the label printer as they are.
        LabelCommands,
    };

    struct Row {
        QString key;
        // The "Status" text, answered whether or not the calls succeeded; none builds
        // no answer at all.
        std::optional<QString> status;
        // The author tag written as "by"; none writes no "by" member.
        std::optional<QString> by;
        // Each call is one statement, run in order before the answer is built.
        std::vector<KeyCall> calls;
        // Where set, the answer is built only when it holds for the request's values
        // (a key whose value chooses among documents answers nothing when none fits).
        std::function<bool(const QueryValues &values)> answersWhen = {};
        // Where set, the "Status" text chosen by the request's values (a key whose members
        // answer texts of their own); where it fails to read its values, status is answered.
        std::function<QString(const QueryValues &values)> statusWhen = {};
        // The requests of the demo (db/demo.sql) that print this key's documents, as the web
        // application sends them after the endpoint's "?", with the stand-ins for the demo's
        // dates that scripts/demo-documents explains; scripts/print-all and the demo-wide
        // document check print each. A row that calls a member has at least one, unless its
        // output is one the demo's checks of printed pages cannot read.
        QStringList demoRequests = {};
        // The [Printer] key the demo's documents of this key print on; none where they
        // only preview, or print on a key their request chooses.
        QString printerKey = {};
        Output output = Output::Pages;

        Row withDemo(QStringList requests, QString printedOn = {}) const;
        Row giving(Output instead) const;
    };

    enum class FailureHandling {
        // A failing statement is written to standard error and the next one runs.
        SkipStatement,
        // The first failure ends the request with no answer; the window is still unloaded.
        EndRequest,
        // The first failure ends the request and is raised to the caller: the
        // connection stays as it is and the window stays loaded.
        ReachCaller,
    };

    struct Options {
        FailureHandling failures = FailureHandling::SkipStatement;
        // The pairs split before the key is read. A missing one fails on its own, so
        // it only matters where failures are not skipped: a shorter query then fails
        // whatever its key.
        int pairsSplitBeforeKey = 1;
        // Opens the shared connection when it is closed and closes it at the end.
        bool usesConnection = true;
        // A key that matches no row answers "Error"; otherwise it builds no answer.
        bool answersUnknownKey = true;
        // Releases what the module's window holds for one request.
        std::function<void()> unloadWindow;
        // What runs the members the rows call.
        Invoker invoker = &KeyCall::invokeMember;
    };

    // The connection check that most endpoints offer: "cek-konek" answers "Ok!!".
    static Row connectionCheck();

    // name says in standard-error lines which endpoint failed.
    EndpointDispatcher(QString name, QList<Row> rows);
    EndpointDispatcher(QString name, QList<Row> rows, Options options);

    // The answer bytes of one query: empty for an empty query or where no answer is
    // built.
    QByteArray dispatch(const RequestQuery &query) const;

    // The same endpoint with its member calls going to invoker (a test's recorder).
    EndpointDispatcher withInvoker(Invoker invoker) const;
    const QList<Row> &rows() const { return rows_; }

private:
    QByteArray serve(const RequestQuery &query) const;
    std::optional<JNode> answerTo(const QueryValues &values) const;
    const Row *rowOf(const QString &key) const;
    void statement(const QString &what, const std::function<void()> &step) const;

    QString name_;
    QList<Row> rows_;
    Options options_;
};
