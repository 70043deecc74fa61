#include "service/RequestCollector.h"

#include <algorithm>
#include <limits>

namespace {

bool isBlankOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A Content-Length that is a whole number of 32 bits; -1 for anything else (blanks
// after the digits are allowed, as they are before them).
qint64 contentLength(QString value)
{
    while (!value.isEmpty() && isBlankOrTab(value.back()))
        value.chop(1);
    if (value.isEmpty() || value.size() > 10)
        return -1;
    for (QChar c : value)
        if (!c.isDigit() || c.unicode() > 0x7F)
            return -1;
    const qint64 length = value.toLongLong();
    return length <= std::numeric_limits<qint32>::max() ? length : -1;
}

// A byte below 0x20 other than TAB, or DEL: never part of a request line or header field.
bool hasControlCharacter(const QString &text, bool tabAllowed)
{
    for (QChar c : text)
        if ((c.unicode() < 0x20 && !(tabAllowed && c == u'\t')) || c.unicode() == 0x7F)
            return true;
    return false;
}

} // namespace

bool RequestCollector::append(const QByteArray &bytes)
{
    buffer_.append(bytes);
    return buffer_.size() <= 2 * MaxHeaderBytes + MaxBodyBytes;
}

RequestCollector::Outcome RequestCollector::collect()
{
    for (;;) {
        const State before = state_;
        Outcome outcome = Outcome::Complete;
        switch (state_) {
        case State::AwaitingRequestLine: outcome = collectRequestLine(); break;
        case State::AwaitingHeaders: outcome = collectHeaders(); break;
        case State::AwaitingBody: outcome = collectBody(); break;
        case State::RequestComplete: return Outcome::Complete;
        }
        if (outcome != Outcome::NeedMore || state_ == before)
            return outcome;
    }
}

RequestCollector::Outcome RequestCollector::collectRequestLine()
{
    while (buffer_.startsWith("\r\n")) {
        buffer_.remove(0, 2);
        scanned_ = 0;
    }
    const qsizetype end = findAfterLastScan("\r\n");
    if (end > MaxHeaderBytes || (end < 0 && buffer_.size() > MaxHeaderBytes))
        return fail(Outcome::TooLarge, QStringLiteral("Request line too long"));
    if (end < 0)
        return Outcome::NeedMore;
    requestLine_ = QString::fromLatin1(buffer_.left(end));
    buffer_.remove(0, end + 2);
    // A bare CR or LF could end the line for a proxy, which would see headers where
    // this server sees the version.
    if (hasControlCharacter(requestLine_, false))
        return fail(Outcome::Refused, QStringLiteral("Control character in the request line: ") + requestLine_);
    state_ = State::AwaitingHeaders;
    return Outcome::NeedMore;
}

RequestCollector::Outcome RequestCollector::collectHeaders()
{
    qsizetype blockLength = 0;
    qsizetype dropLength = 0;
    if (buffer_.startsWith("\r\n")) {
        dropLength = 2;
    } else {
        blockLength = findAfterLastScan("\r\n\r\n");
        dropLength = blockLength + 4;
    }
    if (blockLength > MaxHeaderBytes || (blockLength < 0 && buffer_.size() > MaxHeaderBytes))
        return fail(Outcome::TooLarge, QStringLiteral("Header block too long"));
    if (blockLength < 0)
        return Outcome::NeedMore;
    const QString block = QString::fromLatin1(buffer_.left(blockLength));
    buffer_.remove(0, dropLength);
    if (const QString problem = framingProblem(requestLine_, block); !problem.isEmpty())
        return fail(Outcome::Refused, problem);
    headers_ = parseHeaders(block);

    const auto length = headers_.constFind(QStringLiteral("CONTENT-LENGTH"));
    if (length == headers_.cend() || length->size() < 2) {
        state_ = State::RequestComplete;
        return Outcome::Complete;
    }
    bodyLength_ = contentLength(length->at(1));
    if (bodyLength_ < 0)
        return fail(Outcome::BadContentLength, QStringLiteral("Bad Content-Length header value: ") + length->at(1));
    if (bodyLength_ > MaxBodyBytes)
        return fail(Outcome::TooLarge, QStringLiteral("Request body too large: ") + length->at(1));
    state_ = State::AwaitingBody;
    return Outcome::NeedMore;
}

RequestCollector::Outcome RequestCollector::collectBody()
{
    if (buffer_.size() < bodyLength_)
        return Outcome::NeedMore;
    body_ = QString::fromLatin1(buffer_.left(bodyLength_));
    buffer_.remove(0, bodyLength_);
    state_ = State::RequestComplete;
    return Outcome::Complete;
}

qsizetype RequestCollector::findAfterLastScan(QByteArrayView terminator)
{
    const qsizetype at = buffer_.indexOf(terminator, scanned_);
    // The next search starts where this one could not have missed a terminator that
    // more bytes complete.
    scanned_ = at < 0 ? std::max<qsizetype>(0, buffer_.size() - terminator.size() + 1) : 0;
    return at;
}

RequestCollector::Outcome RequestCollector::fail(Outcome outcome, const QString &problem)
{
    problem_ = problem;
    return outcome;
}

void RequestCollector::startNextRequest()
{
    state_ = State::AwaitingRequestLine;
    requestLine_.clear();
    headers_.clear();
    bodyLength_ = 0;
    body_.clear();
    problem_.clear();
    scanned_ = 0;
}

void RequestCollector::clear()
{
    startNextRequest();
    buffer_.clear();
}

QString RequestCollector::framingProblem(const QString &requestLine, const QString &block)
{
    QStringList lengths;
    QStringList hosts;
    QStringList connections;
    QStringList origins;
    const QStringList lines = block.isEmpty() ? QStringList() : block.split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        if (line.startsWith(u' ') || line.startsWith(u'\t'))
            return QStringLiteral("Folded header line: ") + line;
        if (hasControlCharacter(line, true))
            return QStringLiteral("Control character in a header line: ") + line;
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            return QStringLiteral("Header line without a colon: ") + line;
        // RFC 9112 §5.1: a proxy may take "Content-Length :" for a header of its own name.
        if (colon > 0 && isBlankOrTab(line[colon - 1]))
            return QStringLiteral("Blank before a header's colon: ") + line;
        const QString name = line.left(colon).toUpper();
        const QString value = line.mid(colon + 1).trimmed();
        // A body is only ever framed by Content-Length here; a chunked body would be
        // taken for the next request.
        if (name == QLatin1String("TRANSFER-ENCODING"))
            return QStringLiteral("Transfer-Encoding not accepted: ") + line;
        if (name == QLatin1String("CONTENT-LENGTH")) {
            if (!lengths.isEmpty() && !lengths.contains(value))
                return QStringLiteral("Different Content-Length header values: ") + lengths.first()
                     + QStringLiteral(", ") + value;
            lengths.append(value);
        } else if (name == QLatin1String("HOST")) {
            hosts.append(value);
        } else if (name == QLatin1String("CONNECTION")) {
            if (!connections.isEmpty() && connections.first().compare(value, Qt::CaseInsensitive) != 0)
                return QStringLiteral("Different Connection header values: ") + connections.first()
                     + QStringLiteral(", ") + value;
            connections.append(value);
        } else if (name == QLatin1String("ORIGIN")) {
            origins.append(value);
        }
    }
    // RFC 9112 §3.2: an HTTP/1.1 request has exactly one Host; which one a proxy or the
    // host check would take is otherwise open.
    if (hosts.size() > 1)
        return QStringLiteral("Two Host headers: ") + hosts.join(QStringLiteral(", "));
    if (hosts.isEmpty() && requestLine.section(u' ', -1).compare(QLatin1String("HTTP/1.1"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("No Host header: ") + requestLine;
    if (origins.size() > 1)
        return QStringLiteral("Two Origin headers: ") + origins.join(QStringLiteral(", "));
    return {};
}

HeaderCollection RequestCollector::parseHeaders(const QString &block)
{
    HeaderCollection headers;
    if (block.isEmpty())
        return headers;
    for (const QString &line : block.split(QStringLiteral("\r\n"))) {
        const qsizetype colon = line.indexOf(u':');
        QString name = colon < 0 ? line : line.left(colon);
        while (!name.isEmpty() && isBlankOrTab(name.back()))
            name.chop(1);
        QStringList pair{name};
        if (colon >= 0) {
            QString value = line.mid(colon + 1);
            qsizetype start = 0;
            while (start < value.size() && isBlankOrTab(value[start]))
                ++start;
            pair.append(value.mid(start));
        }
        headers.insert(name.toUpper(), pair);
    }
    return headers;
}
