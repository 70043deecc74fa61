#pragma once

#include "service/DynamicRequestArgs.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>

class QIODevice;

// Collects one HTTP request at a time from the bytes a connection receives: the request
// line (blank lines before it skipped), the header block and a body of Content-Length
// bytes. Bytes after a complete request stay buffered for the next one. Text is one
// character per byte.
class RequestCollector {
public:
    static constexpr qsizetype MaxHeaderBytes = 64 * 1024;  // request line, and header block
    static constexpr qsizetype MaxBodyBytes = 1024 * 1024;

    enum class State { AwaitingRequestLine, AwaitingHeaders, AwaitingBody, RequestComplete };
    // Refused: answered 400 and closed, since a proxy in front of the server could read
    // the request's framing otherwise than the server does (RFC 9112). UnsupportedVersion:
    // a well-formed version other than HTTP/1.x, answered 505 and closed. TooLarge: a
    // request line or header block beyond its limit, closed without an answer.
    enum class Outcome { NeedMore, Complete, TooLarge, Refused, UnsupportedVersion };

    // Adds received bytes; false when more is buffered than one request of the largest
    // size could hold (the connection is to be closed).
    bool append(const QByteArray &bytes);
    // Reads with receive(into, most), which puts up to most bytes at into and returns how
    // many (0 or less for none), straight into the buffer behind the bytes buffered there
    // (no array of their own for the bytes of each read), again while it fills all the room
    // it was given and the buffer holds no more than a request may. The number of bytes read.
    template <typename Receive>
    qint64 readWith(Receive receive);
    // Reads so what the device holds.
    qint64 readFrom(QIODevice &device);
    // False when more is buffered than one request of the largest size could hold (the
    // connection is to be closed).
    bool withinLimit() const { return buffer_.size() <= 2 * MaxHeaderBytes + MaxBodyBytes; }
    // Goes as far as the buffered bytes allow. After TooLarge, Refused and
    // UnsupportedVersion, problem() is the text to log.
    Outcome collect();
    // Ready for the next request; the bytes that follow the last one stay.
    void startNextRequest();
    // Forgets everything, the buffered bytes included.
    void clear();

    State state() const { return state_; }
    bool hasBufferedBytes() const { return buffer_.size() > taken_; }
    const QString &requestLine() const { return requestLine_; }
    const HeaderCollection &headers() const { return headers_; }
    const QString &body() const { return body_; }
    const QString &problem() const { return problem_; }

    // The header pairs of a header block, keyed by upper-case name; the last of equal
    // names wins.
    static HeaderCollection parseHeaders(const QString &block);

private:
    Outcome collectRequestLine();
    Outcome collectHeaders();
    Outcome collectBody();
    Outcome fail(Outcome outcome, const QString &problem);
    // Reads a header block into headers in one pass over its bytes; the reason it cannot
    // be taken as it stands, or empty when it can.
    QString readHeaders(QByteArrayView block, HeaderCollection &headers) const;
    // The headers of block: those of the last block taken when it is the same bytes (a
    // keep-alive client sends the same header lines request after request), else read.
    QString headersOf(QByteArrayView block, HeaderCollection &headers);
    // Where terminator begins in the buffer, or -1; each search goes on from where the
    // last one on the same bytes stopped, so a request that arrives a byte at a time
    // is scanned once instead of once per byte.
    qsizetype findAfterLastScan(QByteArrayView terminator);

    State state_ = State::AwaitingRequestLine;
    // The received bytes not collected yet: the parts of a request are read where they
    // lie, and what one request took is left behind until more bytes come.
    QByteArrayView unread() const { return QByteArrayView(buffer_).sliced(taken_); }
    void take(qsizetype length);
    // Moves the bytes not collected yet to the start of the buffer.
    void dropTaken();
    // An empty buffer keeps its room for the next request up to this size.
    static constexpr qsizetype KeptBufferBytes = 16 * 1024;

    // The room a read is given at least: a usual request's, within KeptBufferBytes.
    static constexpr qsizetype ReadRoom = 4 * 1024;

    QByteArray buffer_;
    qsizetype taken_ = 0;    // the bytes at the start of buffer_ already collected
    qsizetype scanned_ = 0;  // no terminator begins before this offset of unread()
    QString requestLine_;
    HeaderCollection headers_;
    // The last header block taken that had a Host header, and its headers: whether such a
    // block is taken does not depend on the request line before it. One of at most
    // KeptBufferBytes, in a buffer that keeps its room.
    QByteArray lastBlock_;
    HeaderCollection lastHeaders_;
    qint64 bodyLength_ = 0;
    QString body_;
    QString problem_;
};

template <typename Receive>
qint64 RequestCollector::readWith(Receive receive)
{
    dropTaken();
    qint64 read = 0;
    for (;;) {
        const qsizetype before = buffer_.size();
        const qsizetype room = std::max(ReadRoom, buffer_.capacity() - before);
        buffer_.resize(before + room);
        const qint64 got = std::max<qint64>(0, receive(buffer_.data() + before, room));
        buffer_.truncate(before + got);
        read += got;
        if (got < room || !withinLimit())
            return read;
    }
}
