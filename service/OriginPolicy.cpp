#include "service/OriginPolicy.h"

#include <QUrl>

#include <optional>

namespace {

// The value of a header pair ("" for a name without one), or nothing when it is missing.
std::optional<QString> headerValue(const HeaderCollection &headers, const QString &upperName)
{
    const auto pair = headers.constFind(upperName);
    if (pair == headers.cend())
        return std::nullopt;
    return pair->size() > 1 ? pair->at(1).trimmed() : QString();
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
    if (const auto origin = headerValue(headers, QStringLiteral("ORIGIN")))
        return *origin == servedOrigin;
    // Old browsers and privacy settings send a page's address without its origin or the
    // fetch marks; an empty Referer names no page.
    const auto referer = headerValue(headers, QStringLiteral("REFERER"));
    if (referer && !referer->isEmpty())
        return originOf(*referer) == servedOrigin;
    const auto fetchSite = headerValue(headers, QStringLiteral("SEC-FETCH-SITE"));
    return !fetchSite || *fetchSite == QLatin1String("none");
}
