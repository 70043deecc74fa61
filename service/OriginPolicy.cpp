#include "service/OriginPolicy.h"

#include <QUrl>

namespace {

// The value of a header pair, or a null text when the header is missing.
QString headerValue(const HeaderCollection &headers, const QString &upperName)
{
    const auto pair = headers.constFind(upperName);
    if (pair == headers.cend())
        return {};
    return pair->size() > 1 ? pair->at(1) : QStringLiteral("");
}

QString originOf(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

} // namespace

bool isFromServedOrigin(const HeaderCollection &headers, const QString &servedOrigin)
{
    const QString origin = headerValue(headers, QStringLiteral("ORIGIN"));
    if (!origin.isNull())
        return origin.trimmed() == servedOrigin;
    const QString fetchSite = headerValue(headers, QStringLiteral("SEC-FETCH-SITE"));
    if (fetchSite.isNull() || fetchSite.trimmed() == QLatin1String("none"))
        return true;
    const QString referer = headerValue(headers, QStringLiteral("REFERER"));
    return !referer.isNull() && originOf(referer.trimmed()) == servedOrigin;
}
