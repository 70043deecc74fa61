#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The header texts (and the status pages whole) that a connection sends. Header lines
// have no blank after their colon; the server's own lines and a host's extra headers
// are sent as given. Each text is also written into a buffer given (a connection's, which
// keeps its room from answer to answer) in place of what it held. A "Connection:" line, right after the date, only where a client or a
// proxy would otherwise read the connection's fate wrongly.
namespace HttpAnswer {

enum class Connection {
    Unsaid,     // as the version has it by default
    Close,      // the server closes it after this answer, whatever the client asked
    KeepAlive,  // an HTTP/1.0 connection kept open because the client asked
};

enum class StatusBody {
    Sent,
    // The answer to a HEAD: the header gives the page's length, no page follows.
    LeftOut,
    // A 304: neither the page nor its type or length, which would be taken for the file's.
    None,
};

// The status line "version text", the date, "Content-Type:text/html", the length, the
// server's lines, then "<html><body><h1>text</h1></body></html>".
QByteArray statusPage(const QString &httpVersion, const QString &statusText, const QString &serverHeader,
                      QByteArrayView date, StatusBody body = StatusBody::Sent,
                      Connection connection = Connection::Unsaid);
void statusPage(QByteArray &into, const QString &httpVersion, const QString &statusText,
                const QString &serverHeader, QByteArrayView date, StatusBody body, Connection connection);

// The header of a host's answer: a "Last-Modified:" of now unless the extra headers
// bring their own, a "Content-Type:" only for a non-empty MIME type.
QByteArray dynamicHeader(const QString &httpVersion, double status, const QString &statusText, const QString &mime,
                         const QString &extraHeaders, qint64 bodyLength, const QString &serverHeader,
                         QByteArrayView date, Connection connection = Connection::Unsaid);
void dynamicHeader(QByteArray &into, const QString &httpVersion, double status, const QString &statusText,
                   const QString &mime, const QString &extraHeaders, qint64 bodyLength, const QString &serverHeader,
                   QByteArrayView date, Connection connection);

// What follows the date in the header of a static file, the same for every answer while
// the file is unchanged: its Last-Modified, its type (from the text after the last "." of
// path), its length, the server's lines and the blank line.
QByteArray fileHeaderAfterDate(qint64 length, const QString &path, QByteArrayView lastModified,
                               const QString &serverHeader);
// The whole header of a static file.
QByteArray fileHeader(const QString &httpVersion, QByteArrayView date, QByteArrayView afterDate,
                      Connection connection = Connection::Unsaid);
void fileHeader(QByteArray &into, const QString &httpVersion, QByteArrayView date, QByteArrayView afterDate,
                Connection connection);

} // namespace HttpAnswer
