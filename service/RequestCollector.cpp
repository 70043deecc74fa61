#include "service/RequestCollector.h"

#include <QIODevice>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

bool isBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// Each byte stands for the character of its value.
bool isSpace(char c)
{
    return QChar(static_cast<uchar>(c)).isSpace();
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

// A Content-Length that is a whole number of 32 bits; -1 for anything else (blanks
// after the digits are allowed, as they are before them).
qint64 contentLength(QByteArrayView value)
{
    while (!value.isEmpty() && isBlankOrTab(value.back()))
        value.chop(1);
    if (value.isEmpty() || value.size() > 10)
        return -1;
    qint64 length = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return -1;
        length = length * 10 + (c - '0');
    }
    return length <= std::numeric_limits<qint32>::max() ? length : -1;
}

// A byte below 0x20 other than TAB, or DEL: never part of a request line or header field.
bool hasControlCharacter(QByteArrayView text, bool tabAllowed)
{
    for (char c : text)
        if ((static_cast<uchar>(c) < 0x20 && !(tabAllowed && c == '\t')) || c == 0x7F)
            return true;
    return false;
}

// RFC 9110 §5.6.2: a header name is a token.
bool isTokenCharacter(char c)
{
    static constexpr QByteArrayView others = "!#$%&'*+-.^_`|~";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || others.contains(c);
}

// RFC 9112 §2.3: "HTTP/" DIGIT "." DIGIT (its letters taken in any case, as the request
// line's method is).
bool isWellFormedVersion(QByteArrayView version)
{
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return version.size() == 8 && version.first(5).compare("HTTP/", Qt::CaseInsensitive) == 0 && isDigit(version[5])
        && version[6] == '.' && isDigit(version[7]);
}

// The header name is name, ignoring case; names of another length are told apart without
// looking at their letters, as nearly every name is from those the collector looks for.
bool isName(QByteArrayView sent, QByteArrayView name)
{
    return sent.size() == name.size() && sent.compare(name, Qt::CaseInsensitive) == 0;
}

QString latin1(QByteArrayView text)
{
    return QString::fromLatin1(text);
}

// Where terminator first begins in bytes at or after from, or -1. The search looks at each
// place of the terminator's first byte (a CR, of which a request holds few) and needs no
// setting up, which a general search of a text this short spends more on than it finds.
qsizetype indexOfTerminator(QByteArrayView bytes, QByteArrayView terminator, qsizetype from)
{
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    for (const char *at = begin + std::min(from, bytes.size()); at < end; ++at) {
        at = static_cast<const char *>(std::memchr(at, terminator.front(), end - at));
        if (!at)
            return -1;
        if (end - at >= terminator.size() && std::memcmp(at, terminator.data(), terminator.size()) == 0)
            return at - begin;
    }
    return -1;
}

// Calls take(line) for each line of a header block, until one returns false.
template <typename Take>
bool forEachLine(QByteArrayView block, Take take)
{
    if (block.isEmpty())
        return true;
    for (;;) {
        const qsizetype end = block.indexOf("\r\n");
        if (!take(end < 0 ? block : block.first(end)))
            return false;
        if (end < 0)
            return true;
        block = block.sliced(end + 2);
    }
}

// A header name in upper case, as QString::toUpper writes it; a name of ASCII letters, as
// every token is, without a string of its own case first.
QString upperCase(QByteArrayView name)
{
    QString upper(name.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(upper.data());
    for (const char c : name) {
        if (static_cast<uchar>(c) >= 0x80)
            return latin1(name).toUpper();
        *out++ = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    }
    return upper;
}

// Adds a header line's pair to headers, keyed by its upper-case name: the name as sent
// (trailing blanks and TABs removed) and, when the line has a ":", the value (leading
// blanks and TABs removed).
void addHeader(HeaderCollection &headers, QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    QByteArrayView name = colon < 0 ? line : line.first(colon);
    while (!name.isEmpty() && isBlankOrTab(name.back()))
        name.chop(1);
    QStringList pair;
    pair.reserve(colon < 0 ? 1 : 2);
    pair.append(latin1(name));
    if (colon >= 0) {
        QByteArrayView value = line.sliced(colon + 1);
        while (!value.isEmpty() && isBlankOrTab(value.front()))
            value = value.sliced(1);
        pair.append(latin1(value));
    }
    headers.insert(upperCase(name), std::move(pair));
}

} // namespace

bool RequestCollector::append(const QByteArray &bytes)
{
    dropTaken();
    buffer_.append(bytes);
    return withinLimit();
}

qint64 RequestCollector::readFrom(QIODevice &device)
{
    return readWith([&device](char *into, qint64 most) { return device.read(into, most); });
}

void RequestCollector::dropTaken()
{
    if (taken_ == 0)
        return;
    // Moved to the front rather than cut from it, which would leave the room before the
    // bytes: the next read would need the buffer made anew.
    const qsizetype left = buffer_.size() - taken_;
    if (left > 0)
        std::memmove(buffer_.data(), buffer_.constData() + taken_, size_t(left));
    buffer_.truncate(left);
    taken_ = 0;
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
    while (unread().startsWith("\r\n")) {
        take(2);
        scanned_ = 0;
    }
    const qsizetype end = findAfterLastScan("\r\n");
    if (end > MaxHeaderBytes || (end < 0 && unread().size() > MaxHeaderBytes))
        return fail(Outcome::TooLarge, QStringLiteral("Request line too long"));
    if (end < 0)
        return Outcome::NeedMore;
    const QByteArrayView line = unread().first(end);
    requestLine_ = latin1(line);
    // A bare CR or LF could end the line for a proxy, which would see headers where
    // this server sees the version.
    const bool control = hasControlCharacter(line, false);
    // A line of fewer than three parts is closed on without an answer once its headers
    // are in; the third part is the version, blanks and all.
    const qsizetype firstBlank = line.indexOf(' ');
    const qsizetype secondBlank = firstBlank < 0 ? -1 : line.indexOf(' ', firstBlank + 1);
    const QByteArrayView version = secondBlank < 0 ? QByteArrayView() : line.sliced(secondBlank + 1);
    const bool wellFormed = secondBlank < 0 || isWellFormedVersion(version);
    const bool supported = secondBlank < 0 || !wellFormed || version[5] == '1';
    const QString versionText = wellFormed && supported ? QString() : latin1(version);
    take(end + 2);
    if (control)
        return fail(Outcome::Refused, QStringLiteral("Control character in the request line: ") + requestLine_);
    if (!wellFormed)
        return fail(Outcome::Refused, QStringLiteral("Malformed HTTP version: ") + versionText);
    if (!supported)
        return fail(Outcome::UnsupportedVersion, QStringLiteral("HTTP version not supported: ") + versionText);
    state_ = State::AwaitingHeaders;
    return Outcome::NeedMore;
}

RequestCollector::Outcome RequestCollector::collectHeaders()
{
    qsizetype blockLength = 0;
    qsizetype dropLength = 0;
    if (unread().startsWith("\r\n")) {
        dropLength = 2;
    } else {
        blockLength = findAfterLastScan("\r\n\r\n");
        dropLength = blockLength + 4;
    }
    if (blockLength > MaxHeaderBytes || (blockLength < 0 && unread().size() > MaxHeaderBytes))
        return fail(Outcome::TooLarge, QStringLiteral("Header block too long"));
    if (blockLength < 0)
        return Outcome::NeedMore;
    HeaderCollection headers;
    const QString problem = headersOf(unread().first(blockLength), headers);
    take(dropLength);
    if (!problem.isEmpty())
        return fail(Outcome::Refused, problem);
    headers_ = std::move(headers);

    const auto length = headers_.constFind(QStringLiteral("CONTENT-LENGTH"));
    if (length == headers_.cend() || length->size() < 2) {
        state_ = State::RequestComplete;
        return Outcome::Complete;
    }
    const QString &lengthText = length->at(1);
    bodyLength_ = contentLength(lengthText.toLatin1());
    if (bodyLength_ < 0)
        return fail(Outcome::Refused, QStringLiteral("Bad Content-Length header value: ") + lengthText);
    if (bodyLength_ > MaxBodyBytes)
        return fail(Outcome::Refused, QStringLiteral("Request body too large: ") + lengthText);
    state_ = State::AwaitingBody;
    return Outcome::NeedMore;
}

RequestCollector::Outcome RequestCollector::collectBody()
{
    if (unread().size() < bodyLength_)
        return Outcome::NeedMore;
    body_ = latin1(unread().first(bodyLength_));
    take(bodyLength_);
    state_ = State::RequestComplete;
    return Outcome::Complete;
}

qsizetype RequestCollector::findAfterLastScan(QByteArrayView terminator)
{
    const QByteArrayView bytes = unread();
    const qsizetype at = indexOfTerminator(bytes, terminator, scanned_);
    // The next search starts where this one could not have missed a terminator that
    // more bytes complete.
    scanned_ = at < 0 ? std::max<qsizetype>(0, bytes.size() - terminator.size() + 1) : 0;
    return at;
}

void RequestCollector::take(qsizetype length)
{
    taken_ += length;
    // Nothing left: the next bytes are read to the start of the room these had.
    if (taken_ == buffer_.size()) {
        if (buffer_.capacity() > KeptBufferBytes || !buffer_.isDetached())
            buffer_.clear();
        else
            buffer_.truncate(0);
        taken_ = 0;
    }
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
    taken_ = 0;
}

QString RequestCollector::headersOf(QByteArrayView block, HeaderCollection &headers)
{
    if (!block.isEmpty() && block == QByteArrayView(lastBlock_)) {
        headers = lastHeaders_;
        return {};
    }
    QString problem = readHeaders(block, headers);
    if (problem.isEmpty() && block.size() <= KeptBufferBytes && headers.contains(QStringLiteral("HOST"))) {
        lastBlock_.resize(block.size());
        std::memcpy(lastBlock_.data(), block.data(), block.size());
        lastHeaders_ = headers;
    }
    return problem;
}

QString RequestCollector::readHeaders(QByteArrayView block, HeaderCollection &headers) const
{
    QVarLengthArray<QByteArrayView, 2> lengths;
    QVarLengthArray<QByteArrayView, 1> hosts;
    QVarLengthArray<QByteArrayView, 1> connections;
    QVarLengthArray<QByteArrayView, 1> origins;
    auto join = [](const auto &values) {
        QString text;
        for (QByteArrayView value : values)
            text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + latin1(value);
        return text;
    };
    QString problem;
    forEachLine(block, [&](QByteArrayView line) {
        auto refuse = [&](const char *why) {
            problem = QString::fromLatin1(why) + latin1(line);
            return false;
        };
        if (line.startsWith(' ') || line.startsWith('\t'))
            return refuse("Folded header line: ");
        if (hasControlCharacter(line, true))
            return refuse("Control character in a header line: ");
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            return refuse("Header line without a colon: ");
        if (colon == 0)
            return refuse("Empty header name: ");
        // RFC 9112 §5.1: a proxy may take "Content-Length :" for a header of its own name.
        if (isBlankOrTab(line[colon - 1]))
            return refuse("Blank before a header's colon: ");
        // A name with a blank inside ("Content Length") is one a proxy may take apart.
        const QByteArrayView name = line.first(colon);
        if (!std::all_of(name.begin(), name.end(), isTokenCharacter))
            return refuse("Header name not a token: ");
        const QByteArrayView value = trimmed(line.sliced(colon + 1));
        // A body is only ever framed by Content-Length here; a chunked body would be
        // taken for the next request.
        if (isName(name, "Transfer-Encoding"))
            return refuse("Transfer-Encoding not accepted: ");
        if (isName(name, "Content-Length")) {
            if (!lengths.isEmpty() && !std::count(lengths.begin(), lengths.end(), value)) {
                problem = QStringLiteral("Different Content-Length header values: ") + latin1(lengths.front())
                        + QStringLiteral(", ") + latin1(value);
                return false;
            }
            lengths.append(value);
        } else if (isName(name, "Host")) {
            hosts.append(value);
        } else if (isName(name, "Connection")) {
            if (!connections.isEmpty()
                && latin1(connections.front()).compare(latin1(value), Qt::CaseInsensitive) != 0) {
                problem = QStringLiteral("Different Connection header values: ") + latin1(connections.front())
                        + QStringLiteral(", ") + latin1(value);
                return false;
            }
            connections.append(value);
        } else if (isName(name, "Origin")) {
            origins.append(value);
        }
        addHeader(headers, line);
        return true;
    });
    if (!problem.isEmpty())
        return problem;
    // RFC 9112 §3.2: an HTTP/1.1 request has exactly one Host; which one a proxy or the
    // host check would take is otherwise open.
    if (hosts.size() > 1)
        return QStringLiteral("Two Host headers: ") + join(hosts);
    if (hosts.isEmpty()
        && requestLine_.section(u' ', -1).compare(QLatin1String("HTTP/1.1"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("No Host header: ") + requestLine_;
    if (origins.size() > 1)
        return QStringLiteral("Two Origin headers: ") + join(origins);
    return {};
}

HeaderCollection RequestCollector::parseHeaders(const QString &block)
{
    HeaderCollection headers;
    const QByteArray bytes = block.toLatin1();
    forEachLine(bytes, [&](QByteArrayView line) {
        addHeader(headers, line);
        return true;
    });
    return headers;
}
