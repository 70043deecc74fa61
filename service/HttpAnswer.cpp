/*
 * Writes the headers of status pages, of a host's answers and of static files, and the small HTML
 * body of a status page. The forms that take a buffer replace what it held, so no view passed to
 * them may point into that buffer; the forms that return a status page or a whole header call them
 * with a fresh one. A file's header takes two steps: fileHeaderAfterDate makes the part that can
 * be kept, and fileHeader joins it to the status, the date and the connection line.
 */
#include "service/HttpAnswer.h"

#include "service/ExtensionToMIME.h"
#include "service/LatinBytes.h"

#include <algorithm>
#include <cmath>

namespace {

// An answer's header, written in place of what the buffer held: a connection's buffer keeps
// its room from answer to answer.
class HeaderText : public LatinBytes {
public:
    explicit HeaderText(QByteArray &bytes) : LatinBytes(clearedKeepingRoom(bytes)) {}

private:
    // Static, because it runs before the base class is constructed. resize(0) keeps the
    // allocation, where clear() would give it up.
    static QByteArray &clearedKeepingRoom(QByteArray &bytes)
    {
        bytes.resize(0);
        return bytes;
    }
};

// A status as "g" with 10 digits writes it; a whole number of up to 10 digits, as nearly
// every status is, without converting a double.
void appendStatus(LatinBytes &header, double status)
{
    // 404.0 goes the short way as "404"; 404.5 and NaN go the other. Negative zero passes the
    // first test, so signbit sends it on to keep its sign, and 1e10, with 11 digits, is left to
    // "g", which writes "1e+10".
    if (status >= 0 && !std::signbit(status) && status < 1e10 && status == std::trunc(status))
        header << static_cast<qint64>(status);
    else
        header << QString::number(status, 'g', 10);
}

// The text starts with a line break and does not end with one: it goes straight after the date,
// and what follows must bring the next break.
const char *connectionLine(HttpAnswer::Connection connection)
{
    switch (connection) {
    case HttpAnswer::Connection::Unsaid:
        break;
    case HttpAnswer::Connection::Close:
        return "\r\nConnection:close";
    case HttpAnswer::Connection::KeepAlive:
        return "\r\nConnection:keep-alive";
    }
    return "";
}

} // namespace

namespace HttpAnswer {

void statusPage(QByteArray &into, const QString &httpVersion, const QString &statusText,
                const QString &serverHeader, QByteArrayView date, StatusBody body, Connection connection)
{
    // 16 and 19 characters, to be changed together with the page text written below. "Not Found"
    // gives a length of 9 + 35 = 44, also when the page itself is left out.
    static constexpr qsizetype pageFrame = 35;  // "<html><body><h1>" and "</h1></body></html>"
    HeaderText page(into);
    page << httpVersion << " " << statusText << "\r\nDate:" << date << connectionLine(connection);
    if (body != StatusBody::None)
        page << "\r\nContent-Type:text/html\r\nContent-Length:" << qint64(statusText.size() + pageFrame);
    page << "\r\nAccept-Ranges:none\r\n" << serverHeader << "\r\n\r\n";
    if (body == StatusBody::Sent)
        page << "<html><body><h1>" << statusText << "</h1></body></html>";
}

QByteArray statusPage(const QString &httpVersion, const QString &statusText, const QString &serverHeader,
                      QByteArrayView date, StatusBody body, Connection connection)
{
    QByteArray page;
    statusPage(page, httpVersion, statusText, serverHeader, date, body, connection);
    return page;
}

void dynamicHeader(QByteArray &into, const QString &httpVersion, double status, const QString &statusText,
                   const QString &mime, const QString &extraHeaders, qint64 bodyLength, const QString &serverHeader,
                   QByteArrayView date, Connection connection)
{
    HeaderText header(into);
    header << httpVersion << " ";
    appendStatus(header, status);
    header << " " << statusText << "\r\nDate:" << date << connectionLine(connection) << "\r\n";
    if (!extraHeaders.contains(QLatin1String("Last-Modified:"), Qt::CaseInsensitive))
        header << "Last-Modified:" << date << "\r\n";
    if (!mime.isEmpty())
        header << "Content-Type:" << mime << "\r\n";
    // The server's lines must come without a final line break: with one, the break added here
    // would make a blank line and turn the extra headers into body.
    header << "Content-Length:" << bodyLength << "\r\nAccept-Ranges:none\r\n" << serverHeader << "\r\n";
    if (!extraHeaders.isEmpty()) {
        header << extraHeaders;
        // Without this, extra headers such as "X-A:1" would use up the last break as their own
        // line end, and the blank line that ends the header would be missing.
        if (!extraHeaders.endsWith(QLatin1String("\r\n")))
            header << "\r\n";
    }
    header << "\r\n";
}

QByteArray dynamicHeader(const QString &httpVersion, double status, const QString &statusText, const QString &mime,
                         const QString &extraHeaders, qint64 bodyLength, const QString &serverHeader,
                         QByteArrayView date, Connection connection)
{
    QByteArray header;
    dynamicHeader(header, httpVersion, status, statusText, mime, extraHeaders, bodyLength, serverHeader, date,
                  connection);
    return header;
}

QByteArray fileHeaderAfterDate(qint64 length, const QString &path, QByteArrayView lastModified,
                               const QString &serverHeader)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A path without a dot is looked up whole, so "readme" gets the fallback type.
    const QString extension = dot < 0 ? path : path.mid(dot + 1);
    QByteArray bytes;
    LatinBytes(bytes) << "\r\nLast-Modified:" << lastModified << "\r\nContent-Type:" << ExtensionToMIME(extension)
                      << "\r\nContent-Length:" << length << "\r\nAccept-Ranges:none\r\n" << serverHeader
                      << "\r\n\r\n";
    return bytes;
}

void fileHeader(QByteArray &into, const QString &httpVersion, QByteArrayView date, QByteArrayView afterDate,
                Connection connection)
{
    // Every kept file's answer begins so: five pieces, written where they go in one
    // resizing of the buffer, with no gathering of their own first.
    static constexpr QByteArrayView status = " 200 Ok\r\nDate:";
    const QByteArrayView line = connectionLine(connection);
    // The sum must cover exactly the pieces copied below, since the copying checks no bounds. The
    // version counts one byte for each character, as the transform writes it.
    into.resize(httpVersion.size() + status.size() + date.size() + line.size() + afterDate.size());
    char *out = into.data();
    out = std::transform(httpVersion.begin(), httpVersion.end(), out, latin1Byte);
    for (const QByteArrayView piece : {status, date, line, afterDate})
        out = std::copy(piece.begin(), piece.end(), out);
}

QByteArray fileHeader(const QString &httpVersion, QByteArrayView date, QByteArrayView afterDate,
                      Connection connection)
{
    QByteArray header;
    fileHeader(header, httpVersion, date, afterDate, connection);
    return header;
}

} // namespace HttpAnswer
