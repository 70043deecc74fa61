/*
 * Bytes go out through the socket as given, and what comes back gathers in buffer_, which pull()
 * fills and readResponse cuts whole answers from. Bytes past the end of one answer stay there for
 * the next, so several answers on one connection can be read in turn.
 */
#include "tests/support/RawHttpClient.h"

#include <QHostAddress>
#include <QTest>

bool RawHttpClient::connectTo(quint16 port, int timeoutMs)
{
    socket_.connectToHost(QHostAddress::LocalHost, port);
    // A refused connection is back to unconnected at once: no need to wait out the time.
    const auto settled = [&] {
        return socket_.state() == QAbstractSocket::ConnectedState || socket_.state() == QAbstractSocket::UnconnectedState;
    };
    (void)QTest::qWaitFor(settled, timeoutMs);
    // The wait ends on either state, so the outcome is read from the socket itself.
    return socket_.state() == QAbstractSocket::ConnectedState;
}

void RawHttpClient::send(const QByteArray &bytes)
{
    socket_.write(bytes);
    socket_.flush();
}

void RawHttpClient::pull()
{
    buffer_.append(socket_.readAll());
}

HttpResponse RawHttpClient::readResponse(bool expectBody, int timeoutMs)
{
    HttpResponse response;
    qsizetype headerEnd = -1;
    qint64 total = -1;
    const bool complete = QTest::qWaitFor(
        [&] {
            pull();
            headerEnd = buffer_.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return false;
            // Without a Content-Length line this stays 0 and the answer ends at its blank line.
            qint64 length = 0;
            for (const QByteArray &line : buffer_.left(headerEnd).split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            // With the blank line found at 40 and a Content-Length of 5, the answer is 40 + 4 + 5
            // = 49 bytes; without a body it is 44, whatever length the header states.
            total = headerEnd + 4 + (expectBody ? length : 0);
            return buffer_.size() >= total;
        },
        timeoutMs);
    if (!complete)
        return response;
    response.raw = buffer_.left(total);
    buffer_.remove(0, total);
    const QList<QByteArray> lines = response.raw.left(headerEnd).split('\n');
    response.statusLine = QString::fromLatin1(lines.first().trimmed());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        response.headers.append({QString::fromLatin1(line.left(colon)), QString::fromLatin1(line.mid(colon + 1))});
    }
    response.body = response.raw.mid(headerEnd + 4);
    return response;
}

QByteArray RawHttpClient::hostLine(quint16 port)
{
    return "Host: localhost:" + QByteArray::number(port) + "\r\n";
}

HttpResponse RawHttpClient::get(const QByteArray &target, const QByteArray &headerLines)
{
    // Each extra header line must bring its own CRLF, because the last one here is the blank line
    // that ends the request.
    send("GET " + target + " HTTP/1.1\r\n" + hostLine(socket_.peerPort()) + headerLines + "\r\n");
    return readResponse();
}

bool RawHttpClient::waitForClose(int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            pull();
            return socket_.state() == QAbstractSocket::UnconnectedState;
        },
        timeoutMs);
}

bool RawHttpClient::staysSilentFor(int ms)
{
    // Bytes left over from an earlier answer also count as noise, so they have to be read before
    // this is asked.
    QTest::qWait(ms);
    pull();
    return buffer_.isEmpty() && isConnected();
}

QByteArray RawHttpClient::unread()
{
    pull();
    return std::exchange(buffer_, QByteArray());
}
