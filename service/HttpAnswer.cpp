#include "service/HttpAnswer.h"

#include "service/ExtensionToMIME.h"

namespace {
const QString crlf = QStringLiteral("\r\n");
}

namespace HttpAnswer {

QByteArray statusPage(const QString &httpVersion, const QString &statusText, const QString &serverHeader,
                      const QString &date)
{
    const QString body = QStringLiteral("<html><body><h1>") + statusText + QStringLiteral("</h1></body></html>");
    return (httpVersion + u' ' + statusText + crlf + QStringLiteral("Date:") + date + crlf
            + QStringLiteral("Content-Type:text/html") + crlf + QStringLiteral("Content-Length:")
            + QString::number(body.size()) + crlf + QStringLiteral("Accept-Ranges:none") + crlf + serverHeader + crlf
            + crlf + body)
        .toLatin1();
}

QByteArray dynamicHeader(const QString &httpVersion, double status, const QString &statusText, const QString &mime,
                         const QString &extraHeaders, qint64 bodyLength, const QString &serverHeader,
                         const QString &date)
{
    QString header = httpVersion + u' ' + QString::number(status, 'g', 10) + u' ' + statusText + crlf
                   + QStringLiteral("Date:") + date + crlf;
    if (!extraHeaders.contains(QLatin1String("Last-Modified:"), Qt::CaseInsensitive))
        header += QStringLiteral("Last-Modified:") + date + crlf;
    if (!mime.isEmpty())
        header += QStringLiteral("Content-Type:") + mime + crlf;
    header += QStringLiteral("Content-Length:") + QString::number(bodyLength) + crlf
            + QStringLiteral("Accept-Ranges:none") + crlf + serverHeader + crlf;
    if (!extraHeaders.isEmpty())
        header += extraHeaders.endsWith(crlf) ? extraHeaders : extraHeaders + crlf;
    return (header + crlf).toLatin1();
}

QByteArray fileHeader(const QString &httpVersion, qint64 length, const QString &path, const QString &lastModified,
                      const QString &serverHeader, const QString &date)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot < 0 ? path : path.mid(dot + 1);
    return (httpVersion + QStringLiteral(" 200 Ok") + crlf + QStringLiteral("Date:") + date + crlf
            + QStringLiteral("Last-Modified:") + lastModified + crlf + QStringLiteral("Content-Type:")
            + ExtensionToMIME(extension) + crlf + QStringLiteral("Content-Length:") + QString::number(length) + crlf
            + QStringLiteral("Accept-Ranges:none") + crlf + serverHeader + crlf + crlf)
        .toLatin1();
}

} // namespace HttpAnswer
