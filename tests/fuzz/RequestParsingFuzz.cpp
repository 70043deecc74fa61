/*
 * Runs one byte string through a RequestCollector twice, as a single arrival and cut into pieces,
 * and requires both runs to give the same list of steps. runConnection drives the collector and
 * records a Step for each completed request, or for the overflow or failure that ends the
 * connection. Each complete step then goes through checkComplete, which hands on to checkHeaders
 * and checkDecision, so a broken rule shows even where both runs agree. Each run has its own
 * collector, so nothing carries over between them.
 */
#include "tests/fuzz/RequestParsingFuzz.h"

#include "service/OriginPolicy.h"
#include "service/RequestCollector.h"
#include "service/RequestDecision.h"
#include "tests/fuzz/FuzzViolation.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace {

using Outcome = RequestCollector::Outcome;
using Action = RequestDecision::Action;

// What the connection did with one request, or how it ended.
struct Step {
    // The defaulted comparison takes in every field, so a field added here is compared between the
    // two runs as well. Fields a step never reached keep their initial values: an overflow sets
    // only overflowed, a failed collection only outcome and problem.
    Outcome outcome = Outcome::NeedMore;
    bool overflowed = false;
    QString requestLine;
    HeaderCollection headers;
    QString body;
    QString problem;
    Action action = Action::BadRequestLine;
    QString method;
    QString systemTarget;
    QString requestVersion;
    QString httpVersion;
    QString uri;
    QString params;
    bool closeAfterAnswer = false;

    bool operator==(const Step &) const = default;
};

bool isBlankOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

void checkHeaders(const HeaderCollection &headers)
{
    for (auto pair = headers.cbegin(); pair != headers.cend(); ++pair) {
        const QStringList &nameAndValue = pair.value();
        // This has to come before first() and at(1), which need a list that long.
        FuzzViolation::require(nameAndValue.size() == 1 || nameAndValue.size() == 2,
                               "a header pair is a name and at most one value");
        const QString &name = nameAndValue.first();
        FuzzViolation::require(pair.key() == name.toUpper(), "a header pair is kept under its name in upper case");
        // An empty name is allowed, and back() must not be called on one.
        FuzzViolation::require(name.isEmpty() || !isBlankOrTab(name.back()), "a header name has no trailing blank");
        FuzzViolation::require(!name.contains(u':') && !name.contains(QStringLiteral("\r\n")),
                               "a header name ends at its line's first colon");
        if (nameAndValue.size() == 2) {
            const QString &value = nameAndValue.at(1);
            FuzzViolation::require(value.isEmpty() || !isBlankOrTab(value.front()),
                                   "a header value has no leading blank");
            // Stricter than the rule for names, which forbids only the pair CR LF: here either
            // character alone is a violation.
            FuzzViolation::require(!value.contains(u'\r') && !value.contains(u'\n'),
                                   "a header value is one line, without a bare CR or LF");
        }
    }
}

void checkDecision(const Step &step)
{
    // Step keeps systemTarget but not target, so the decision is taken a second time to compare
    // the two.
    const RequestDecision decision = RequestDecision::decide(step.requestLine, step.headers, step.body);
    if (step.action == Action::BadRequestLine) {
        FuzzViolation::require(step.requestLine.count(u' ') < 2, "only a line with fewer than two blanks is bad");
        return;
    }
    FuzzViolation::require(step.method == step.method.toUpper() && step.requestVersion == step.requestVersion.toUpper(),
                           "method and version are upper case");
    FuzzViolation::require(step.httpVersion == QLatin1String("HTTP/1.1")
                               || (step.httpVersion == QLatin1String("HTTP/1.0")
                                   && step.requestVersion == QLatin1String("HTTP/1.0")),
                           "answers carry a version of the server's own");
    FuzzViolation::require(!step.systemTarget.contains(u'/') && !step.method.contains(u' ')
                               && decision.target.size() == step.systemTarget.size(),
                           "the target has every \"/\" turned and nothing else changed");
    // Method and version were put in upper case, so both sides are raised before comparing: "get
    // /a http/1.0" is rebuilt as "GET /a HTTP/1.0", and both become "GET /A HTTP/1.0".
    FuzzViolation::require((step.method + u' ' + decision.target + u' ' + step.requestVersion).toUpper()
                               == step.requestLine.toUpper(),
                           "the request line is method, target and version");
    switch (step.action) {
    case Action::StaticFile:
    case Action::NotImplemented:
        FuzzViolation::require(step.method == QLatin1String("GET") || step.method == QLatin1String("HEAD"),
                               "only GET and HEAD reach static files");
        // The equality works both ways: a static file whose target has a "?" fails, and so does a
        // NotImplemented without one.
        FuzzViolation::require(step.systemTarget.contains(u'?') == (step.action == Action::NotImplemented),
                               "a HEAD with a query is not implemented, one without is a static file");
        break;
    case Action::Dynamic:
        // A POST keeps any "?" in its uri. For a GET, the uri has none, so the rejoined text can
        // only match when the cut was at the first one: "a?b=1?c" must give "a" and "b=1?c". A
        // dynamic GET without any "?" fails too.
        if (step.method == QLatin1String("POST"))
            FuzzViolation::require(step.uri == step.systemTarget && step.params == step.body,
                                   "a POST hands over its whole target and its body");
        else
            FuzzViolation::require(step.method == QLatin1String("GET") && !step.uri.contains(u'?')
                                       && step.uri + u'?' + step.params == step.systemTarget,
                                   "a dynamic GET splits its target at the first \"?\"");
        // The origin rule runs on every dynamic request before the host sees it.
        OriginPolicy{QStringLiteral("http://localhost"), {QStringLiteral("ws.example")}, 1237}.refusal(step.headers, true);
        break;
    case Action::OtherMethod:
        FuzzViolation::require(step.method != QLatin1String("GET") && step.method != QLatin1String("HEAD")
                                   && step.method != QLatin1String("POST"),
                               "GET, HEAD and POST are never another method");
        break;
    // Handled by the early return above; the case only completes the switch.
    case Action::BadRequestLine:
        break;
    }
}

void checkComplete(const Step &step)
{
    FuzzViolation::require(!step.requestLine.isEmpty() && !step.requestLine.contains(u'\r')
                               && !step.requestLine.contains(u'\n') && !step.requestLine.contains(QChar(0)),
                           "a request line is one non-empty line without control characters");
    FuzzViolation::require(step.requestLine.size() <= RequestCollector::MaxHeaderBytes,
                           "a request line keeps to its limit");
    FuzzViolation::require(step.body.size() <= RequestCollector::MaxBodyBytes, "a body keeps to its limit");
    checkHeaders(step.headers);
    // Found by its upper-case spelling, the form checkHeaders requires of every key.
    const auto length = step.headers.constFind(QStringLiteral("CONTENT-LENGTH"));
    // An entry with a name alone counts as no length, since it has no at(1). The value is trimmed
    // because checkHeaders rules out only leading blanks, and it is compared as a number so that
    // "007" fits a body of 7 characters. Text that is not a number reads as 0 and so demands an
    // empty body.
    if (length != step.headers.cend() && length->size() == 2)
        FuzzViolation::require(length->at(1).trimmed() == QString::number(step.body.size())
                                   || length->at(1).trimmed().toLongLong() == step.body.size(),
                               "the body has Content-Length characters");
    else
        FuzzViolation::require(step.body.isEmpty(), "without Content-Length there is no body");
    checkDecision(step);
}

// The bytes arriving in the given pieces, handled as the connection handler does: each
// complete request is decided and answered before the next one is collected, and the
// connection ends where the handler would close it.
QList<Step> runConnection(const QByteArray &bytes, const QList<qsizetype> &pieces)
{
    QList<Step> steps;
    RequestCollector collector;
    qsizetype at = 0;
    for (qsizetype piece : pieces) {
        Step step;
        if (!collector.append(bytes.mid(at, piece))) {
            step.overflowed = true;
            steps.append(step);
            return steps;
        }
        at += piece;
        // One arrival may hold several requests, so collecting goes on until the collector needs
        // more bytes. Collecting once per arrival would find only the first request of the uncut
        // run.
        for (;;) {
            // Starts afresh so that no field of the previous request ends up in this one's
            // comparison.
            step = Step{};
            step.outcome = collector.collect();
            // NeedMore leaves no step behind, because how often it occurs depends on how the bytes
            // were cut. An unfinished request at the end is therefore not recorded.
            if (step.outcome == Outcome::NeedMore)
                break;
            step.problem = collector.problem();
            if (step.outcome != Outcome::Complete) {
                steps.append(step);
                return steps;
            }
            // Request line, headers and body are copied into the step before startNextRequest()
            // moves the collector on.
            step.requestLine = collector.requestLine();
            step.headers = collector.headers();
            step.body = collector.body();
            const RequestDecision decision = RequestDecision::decide(step.requestLine, step.headers, step.body);
            step.action = decision.action;
            step.method = decision.method;
            step.systemTarget = decision.systemTarget;
            step.requestVersion = decision.requestVersion;
            step.httpVersion = decision.httpVersion;
            step.uri = decision.uri;
            step.params = decision.params;
            step.closeAfterAnswer = decision.closeAfterAnswer;
            steps.append(step);
            checkComplete(step);
            // Bytes after such a request are left uncollected in both runs, as the connection is
            // over.
            if (step.action == Action::BadRequestLine || step.action == Action::OtherMethod
                || step.closeAfterAnswer)
                return steps;
            collector.startNextRequest();
        }
    }
    return steps;
}

// Arrival sizes from 1 to 2^(bits) bytes, drawn from a generator seeded by the first byte.
QList<qsizetype> chunking(std::uint8_t seed, qsizetype total)
{
    QList<qsizetype> pieces;
    // The state never starts at 0, where the shifts below would hold it for good: the product's
    // low 24 bits are at most 0x01916D and cannot cancel 0x3779B9.
    std::uint32_t state = 0x9E3779B9u ^ (seed * 0x01000193u);
    // From 0 to 11. Seed 3 gives the mask 7 and pieces of 1 to 8 bytes; seeds 0 and 12 give the
    // mask 0 and single bytes.
    const int bits = seed % 12;
    for (qsizetype left = total; left > 0;) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // At least 1, so the loop ends, and at most what is left, so the pieces add up to total
        // exactly.
        const qsizetype piece = std::min<qsizetype>(left, 1 + (state & ((1u << bits) - 1)));
        pieces.append(piece);
        left -= piece;
    }
    return pieces;
}

} // namespace

void fuzzRequestParsing(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    // With only the seed byte given, this run appends one empty piece while the cut run has no
    // pieces at all, so an empty arrival must produce no step.
    const QList<Step> whole = runConnection(bytes, {bytes.size()});
    const QList<Step> cut = runConnection(bytes, chunking(data[0], bytes.size()));
    FuzzViolation::require(whole == cut, "the same bytes give the same requests however they arrive");
}
