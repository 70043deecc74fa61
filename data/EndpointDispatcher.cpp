/*
 * Runs one request against a table of rows and returns the encoded answer. dispatch() wraps
 * serve(), which opens the shared connection, lets answerTo() find the row and run its calls,
 * encodes the result and closes the connection; the window is unloaded last. These steps go
 * through statement(), where the failure mode takes effect: a failing step is either skipped on
 * its own or throws out of serve(). dispatch() changes no member, so nothing of one request
 * carries over to the next through this object.
 */
#include "data/EndpointDispatcher.h"

#include "data/Koneksi.h"
#include "data/StatusAnswer.h"
#include "text/EncodeAnswer.h"
#include "text/Failure.h"
#include "text/Protected.h"

EndpointDispatcher::Row EndpointDispatcher::connectionCheck()
{
    return {QStringLiteral("cek-konek"), QStringLiteral("Ok!!"), std::nullopt, {}};
}

EndpointDispatcher::EndpointDispatcher(QString name, QList<Row> rows)
    : EndpointDispatcher(std::move(name), std::move(rows), Options())
{
}

EndpointDispatcher::EndpointDispatcher(QString name, QList<Row> rows, Options options)
    : name_(std::move(name)), rows_(std::move(rows)), options_(std::move(options))
{
}

QByteArray EndpointDispatcher::dispatch(const RequestQuery &query) const
{
    // Assigned only when serve() returns, so a request ended by a failure answers with empty
    // bytes.
    QByteArray bytes;
    if (options_.failures == FailureHandling::EndRequest)
        protectedStep(name_, [&] { bytes = serve(query); });
    else
        bytes = serve(query);
    if (options_.unloadWindow)
        statement(QStringLiteral("unload the window"), options_.unloadWindow);
    return bytes;
}

QByteArray EndpointDispatcher::serve(const RequestQuery &query) const
{
    if (options_.usesConnection) {
        statement(QStringLiteral("open the connection"), [] {
            if (!Koneksi::isOpen())
                Koneksi::OpenConnection();
        });
    }

    // Stays empty for an empty query, which under ReachCaller therefore fails at the encoding
    // below.
    std::optional<JNode> answer;
    if (!query.isEmpty())
        answer = answerTo(QueryValues(query));

    QByteArray bytes;
    statement(QStringLiteral("encode the answer"), [&] {
        // Without an error trap, encoding the missing answer is what ends the request.
        if (!answer && options_.failures == FailureHandling::ReachCaller)
            throw Failure(QStringLiteral("no answer was built"));
        bytes = EncodeAnswer(answer ? &*answer : nullptr);
    });

    if (options_.usesConnection)
        statement(QStringLiteral("close the connection"), [] { Koneksi::closeConnection(); });
    return bytes;
}

std::optional<JNode> EndpointDispatcher::answerTo(const QueryValues &values) const
{
    if (options_.failures != FailureHandling::SkipStatement)
        values.requireParts(options_.pairsSplitBeforeKey);

    // Stays null when reading the key fails and is skipped, so that case is handled like an
    // unknown key.
    const Row *row = nullptr;
    statement(QStringLiteral("read the key"), [&] { row = rowOf(values.key()); });
    if (!row) {
        if (!options_.answersUnknownKey)
            return std::nullopt;
        return StatusAnswer(QStringLiteral("Error"));
    }

    // With SkipStatement a failed call stops neither the later calls nor the status; in the other
    // modes it leaves here before an answer is built.
    for (const KeyCall &call : row->calls) {
        const QString what = call.name().isEmpty() ? row->key : row->key + QStringLiteral(": ") + call.name();
        statement(what, [&] { call.run(values, options_.invoker); });
    }

    if (!row->status)
        return std::nullopt;
    // A condition that fails to read its values does not hold.
    bool answers = !row->answersWhen;
    if (row->answersWhen)
        statement(row->key, [&] { answers = row->answersWhen(values); });
    if (!answers)
        return std::nullopt;
    // The fixed text is set first, so it remains the answer when a skipped statusWhen fails.
    QString status = *row->status;
    if (row->statusWhen)
        statement(row->key, [&] { status = row->statusWhen(values); });
    return StatusAnswer(status, row->by);
}

EndpointDispatcher EndpointDispatcher::withInvoker(Invoker invoker) const
{
    Options options = options_;
    options.invoker = std::move(invoker);
    return EndpointDispatcher(name_, rows_, std::move(options));
}

const EndpointDispatcher::Row *EndpointDispatcher::rowOf(const QString &key) const
{
    for (const Row &row : rows_) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

void EndpointDispatcher::statement(const QString &what, const std::function<void()> &step) const
{
    // In the other modes the exception passes through, to the protectedStep around serve() or to
    // the caller.
    if (options_.failures == FailureHandling::SkipStatement)
        protectedStep(name_ + QStringLiteral(": ") + what, step);
    else
        step();
}

EndpointDispatcher::Row EndpointDispatcher::Row::withDemo(QStringList requests, QString printedOn) const
{
    // Works on a copy, so the row it is called on stays unchanged and calls can be chained.
    Row row = *this;
    row.demoRequests = std::move(requests);
    row.printerKey = std::move(printedOn);
    return row;
}

EndpointDispatcher::Row EndpointDispatcher::Row::giving(Output instead) const
{
    Row row = *this;
    row.output = instead;
    return row;
}
