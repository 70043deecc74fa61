#include "service/HttpAnswer.h"

#include "service/ExtensionToMIME.h"

namespace {

// Header texts are one byte per character. Every answer's header is made in one buffer
// that is large enough from the start.
class HeaderText {
public:
    HeaderText() { bytes_.reserve(512); }
    HeaderText &operator<<(const QString &text)
    {
        bytes_ += text.toLatin1();
        return *this;
    }
    HeaderText &operator<<(const char *text)
    {
        bytes_ += text;
        return *this;
    }
    HeaderText &operator<<(qint64 number)
    {
        bytes_ += QByteArray::number(number);
        return *this;
    }
    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

} // namespace

namespace HttpAnswer {

QByteArray statusPage(const QString &httpVersion, const QString &statusText, const QString &serverHeader,
                      const QString &date)
{
    static constexpr qsizetype pageFrame = 35;  // "<html><body><h1>" and "</h1></body></html>"
    HeaderText page;
    page << httpVersion << " " << statusText << "\r\nDate:" << date << "\r\nContent-Type:text/html\r\nContent-Length:"
         << qint64(statusText.size() + pageFrame) << "\r\nAccept-Ranges:none\r\n" << serverHeader << "\r\n\r\n"
         << "<html><body><h1>" << statusText << "</h1></body></html>";
    return page.take();
}

QByteArray dynamicHeader(const QString &httpVersion, double status, const QString &statusText, const QString &mime,
                         const QString &extraHeaders, qint64 bodyLength, const QString &serverHeader,
                         const QString &date)
{
    HeaderText header;
    header << httpVersion << " " << QString::number(status, 'g', 10) << " " << statusText << "\r\nDate:" << date
           << "\r\n";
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

QByteArray fileHeader(const QString &httpVersion, qint64 length, const QString &path, const QString &lastModified,
                      const QString &serverHeader, const QString &date)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot < 0 ? path : path.mid(dot + 1);
    HeaderText header;
    header << httpVersion << " 200 Ok\r\nDate:" << date << "\r\nLast-Modified:" << lastModified
           << "\r\nContent-Type:" << ExtensionToMIME(extension) << "\r\nContent-Length:" << length
           << "\r\nAccept-Ranges:none\r\n" << serverHeader << "\r\n\r\n";
    return header.take();
}

} // namespace HttpAnswer
