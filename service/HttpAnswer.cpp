#include "service/HttpAnswer.h"

#include "service/ExtensionToMIME.h"

#include <cmath>

namespace {

// Header texts are one byte per character, written straight into one buffer that is
// large enough from the start.
class HeaderText {
public:
    HeaderText() { bytes_.reserve(512); }
    HeaderText &operator<<(QStringView text)
    {
        const qsizetype at = bytes_.size();
        bytes_.resize(at + text.size());
        char *out = bytes_.data() + at;
        // As QString::toLatin1 does: a character beyond Latin-1 becomes "?".
        for (const QChar c : text)
            *out++ = c.unicode() < 0x100 ? static_cast<char>(c.unicode()) : '?';
        return *this;
    }
    HeaderText &operator<<(QByteArrayView bytes)
    {
        bytes_.append(bytes);
        return *this;
    }
    HeaderText &operator<<(const char *text) { return *this << QByteArrayView(text); }
    HeaderText &operator<<(qint64 number)
    {
        bytes_ += QByteArray::number(number);
        return *this;
    }
    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

// A status as "g" with 10 digits writes it; a whole number of up to 10 digits, as nearly
// every status is, without converting a double.
void appendStatus(HeaderText &header, double status)
{
    if (status >= 0 && !std::signbit(status) && status < 1e10 && status == std::trunc(status))
        header << static_cast<qint64>(status);
    else
        header << QString::number(status, 'g', 10);
}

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

QByteArray statusPage(const QString &httpVersion, const QString &statusText, const QString &serverHeader,
                      QByteArrayView date, StatusBody body, Connection connection)
{
    static constexpr qsizetype pageFrame = 35;  // "<html><body><h1>" and "</h1></body></html>"
    HeaderText page;
    page << httpVersion << " " << statusText << "\r\nDate:" << date << connectionLine(connection);
    if (body != StatusBody::None)
        page << "\r\nContent-Type:text/html\r\nContent-Length:" << qint64(statusText.size() + pageFrame);
    page << "\r\nAccept-Ranges:none\r\n" << serverHeader << "\r\n\r\n";
    if (body == StatusBody::Sent)
        page << "<html><body><h1>" << statusText << "</h1></body></html>";
    return page.take();
}

QByteArray dynamicHeader(const QString &httpVersion, double status, const QString &statusText, const QString &mime,
                         const QString &extraHeaders, qint64 bodyLength, const QString &serverHeader,
                         QByteArrayView date, Connection connection)
{
    HeaderText header;
    header << httpVersion << " ";
    appendStatus(header, status);
    header << " " << statusText << "\r\nDate:" << date << connectionLine(connection) << "\r\n";
    if (!extraHeaders.contains(QLatin1String("Last-Modified:"), Qt::CaseInsensitive))
        header << "Last-Modified:" << date << "\r\n";
    if (!mime.isEmpty())
        header << "Content-Type:" << mime << "\r\n";
    header << "Content-Length:" << bodyLength << "\r\nAccept-Ranges:none\r\n" << serverHeader << "\r\n";
    if (!extraHeaders.isEmpty()) {
        header << extraHeaders;
        if (!extraHeaders.endsWith(QLatin1String("\r\n")))
            header << "\r\n";
    }
    header << "\r\n";
    return header.take();
}

QByteArray fileHeaderAfterDate(qint64 length, const QString &path, QByteArrayView lastModified,
                               const QString &serverHeader)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot < 0 ? path : path.mid(dot + 1);
    HeaderText header;
    header << "\r\nLast-Modified:" << lastModified << "\r\nContent-Type:" << ExtensionToMIME(extension)
           << "\r\nContent-Length:" << length << "\r\nAccept-Ranges:none\r\n" << serverHeader << "\r\n\r\n";
    return header.take();
}

QByteArray fileHeader(const QString &httpVersion, QByteArrayView date, QByteArrayView afterDate,
                      Connection connection)
{
    HeaderText header;
    header << httpVersion << " 200 Ok\r\nDate:" << date << connectionLine(connection) << afterDate;
    return header.take();
}

} // namespace HttpAnswer
