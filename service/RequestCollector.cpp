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

// RFC 9110 §5.6.2: a header name is a token.
bool isTokenCharacter(QChar c)
{
    static constexpr QStringView others = u"!#$%&'*+-.^_`|~";
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || others.contains(c);
}

// RFC 9112 §2.3: "HTTP/" DIGIT "." DIGIT (its letters taken in any case, as the request
// line's method is).
bool isWellFormedVersion(QStringView version)
{
    return version.size() == 8 && version.left(5).compare(u"HTTP/", Qt::CaseInsensitive) == 0
        && version[5].isDigit() && version[6] == u'.' && version[7].isDigit() && version[5].unicode() < 0x80
        && version[7].unicode() < 0x80;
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
    // A line of fewer than three parts is closed on without an answer once its headers
    // are in; the third part is the version, blanks and all.
    const qsizetype firstBlank = requestLine_.indexOf(u' ');
    const qsizetype secondBlank = firstBlank < 0 ? -1 : requestLine_.indexOf(u' ', firstBlank + 1);
    if (secondBlank >= 0) {
        const QStringView version = QStringView(requestLine_).mid(secondBlank + 1);
        if (!isWellFormedVersion(version))
            return fail(Outcome::Refused, QStringLiteral("Malformed HTTP version: ") + version.toString());
        if (version[5] != u'1')
            return fail(Outcome::UnsupportedVersion, QStringLiteral("HTTP version not supported: ") + version.toString());
    }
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
        return fail(Outcome::Refused, QStringLiteral("Bad Content-Length header value: ") + length->at(1));
    if (bodyLength_ > MaxBodyBytes)
        return fail(Outcome::Refused, QStringLiteral("Request body too large: ") + length->at(1));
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
        if (colon == 0)
            return QStringLiteral("Empty header name: ") + line;
        // RFC 9112 §5.1: a proxy may take "Content-Length :" for a header of its own name.
        if (isBlankOrTab(line[colon - 1]))
            return QStringLiteral("Blank before a header's colon: ") + line;
        // A name with a blank inside ("Content Length") is one a proxy may take apart.
        const QStringView rawName = QStringView(line).left(colon);
        if (!std::all_of(rawName.begin(), rawName.end(), isTokenCharacter))
            return QStringLiteral("Header name not a token: ") + line;
        const QString name = rawName.toString().toUpper();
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
