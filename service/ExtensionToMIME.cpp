/*
 * Looks a file extension up, without regard to letter case, in a fixed table of content types,
 * with one general type for whatever is not there.
 */
#include "service/ExtensionToMIME.h"

#include <QHash>

QString ExtensionToMIME(const QString &Extension)
{
    // Built at the first call and only read afterwards. The keys must be in upper case, as the
    // lookup is: a row added as "svg" would never be found.
    static const QHash<QString, QString> types = {
        {QStringLiteral("CSS"), QStringLiteral("text/css")},
        {QStringLiteral("GIF"), QStringLiteral("image/gif")},
        {QStringLiteral("HTM"), QStringLiteral("text/html")},
        {QStringLiteral("HTML"), QStringLiteral("text/html")},
        {QStringLiteral("ICO"), QStringLiteral("image/vnd.microsoft.icon")},
        {QStringLiteral("JPG"), QStringLiteral("image/jpeg")},
        {QStringLiteral("JPEG"), QStringLiteral("image/jpeg")},
        {QStringLiteral("JS"), QStringLiteral("application/javascript")},
        {QStringLiteral("JSE"), QStringLiteral("application/javascript")},
        {QStringLiteral("PNG"), QStringLiteral("image/png")},
        {QStringLiteral("RTF"), QStringLiteral("application/rtf")},
        {QStringLiteral("TIF"), QStringLiteral("image/tiff")},
        {QStringLiteral("TIFF"), QStringLiteral("image/tiff")},
        {QStringLiteral("TXT"), QStringLiteral("text/plain")},
        {QStringLiteral("VBS"), QStringLiteral("application/vbscript")},
        {QStringLiteral("VBE"), QStringLiteral("application/vbscript")},
        {QStringLiteral("XML"), QStringLiteral("text/xml")},
        {QStringLiteral("XSD"), QStringLiteral("text/xml")},
        {QStringLiteral("ZIP"), QStringLiteral("application/zip")},
    };
    // The keys have no dot, so "htm" gives text/html, while ".htm" gives the fallback, as an empty
    // extension does.
    return types.value(Extension.toUpper(), QStringLiteral("application/octet-stream"));
}
