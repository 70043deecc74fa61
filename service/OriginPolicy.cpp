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

// host is one of the names followed by ":" and the port.
bool namesOneOf(const QString &host, const QStringList &names, quint16 port)
{
    const qsizetype colon = host.lastIndexOf(u':');
    if (colon < 0 || QStringView(host).mid(colon + 1) != QString::number(port))
        return false;
    const QStringView name = QStringView(host).left(colon);
    for (const QString &one : names)
        if (name.compare(one, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const QStringList &loopbackNames()
{
    static const QStringList names{QStringLiteral("localhost"), QStringLiteral("127.0.0.1"), QStringLiteral("[::1]")};
    return names;
}

} // namespace

QString OriginPolicy::hostRefusal(const QString &host, bool loopbackHost, bool fromLoopback) const
{
    if (loopbackHost && !fromLoopback)
        return QStringLiteral("Loopback host from another machine: ") + host;
    if (!loopbackHost && !namesOneOf(host, hostNames, port))
        return QStringLiteral("Host not served: ") + host;
    return {};
}

QString OriginPolicy::staticRefusal(const HeaderCollection &headers, bool fromLoopback) const
{
    const std::optional<QString> host = headerValue(headers, QStringLiteral("HOST"));
    if (!host)
        return fromLoopback ? pageRefusal(headers, {}) : QStringLiteral("No Host header from another machine");
    if (const QString refused = hostRefusal(*host, namesOneOf(*host, loopbackNames(), port), fromLoopback);
        !refused.isEmpty())
        return refused;
    return pageRefusal(headers, originOf(QStringLiteral("http://") + *host));
}

QString OriginPolicy::pageRefusal(const HeaderCollection &headers, const QString &ownOrigin) const
{
    const auto fetchSite = headerValue(headers, QStringLiteral("SEC-FETCH-SITE"));
    if (fetchSite == QLatin1String("same-origin"))
        return {};
    const auto served = [&](const QString &origin) {
        return origin == servedOrigin || (!ownOrigin.isEmpty() && origin == ownOrigin);
    };
    if (const auto origin = headerValue(headers, QStringLiteral("ORIGIN")))
        return served(*origin) ? QString() : QStringLiteral("Origin not served: ") + *origin;
    const auto referer = headerValue(headers, QStringLiteral("REFERER"));
    if (referer && !referer->isEmpty())
        return served(originOf(*referer)) ? QString() : QStringLiteral("Referer not of the served origin: ") + *referer;
    if (fetchSite && *fetchSite != QLatin1String("none"))
        return QStringLiteral("Page request without Origin or Referer: Sec-Fetch-Site: ") + *fetchSite;
    return {};
}

QString OriginPolicy::refusal(const HeaderCollection &headers, bool fromLoopback) const
{
    const QString host = headerValue(headers, QStringLiteral("HOST")).value_or(QString());
    const bool loopbackHost = namesOneOf(host, loopbackNames(), port);
    if (const QString refused = hostRefusal(host, loopbackHost, fromLoopback); !refused.isEmpty())
        return refused;
    if (const auto origin = headerValue(headers, QStringLiteral("ORIGIN"))) {
        if (*origin != servedOrigin)
            return QStringLiteral("Origin not served: ") + *origin;
        return {};
    }
    // Old browsers and privacy settings send a page's address without its origin or the
    // fetch marks; an empty Referer names no page.
    const auto referer = headerValue(headers, QStringLiteral("REFERER"));
    if (referer && !referer->isEmpty()) {
        if (originOf(*referer) != servedOrigin)
            return QStringLiteral("Referer not of the served origin: ") + *referer;
        return {};
    }
    if (!loopbackHost)
        return QStringLiteral("Neither Origin nor Referer for host: ") + host;
    const auto fetchSite = headerValue(headers, QStringLiteral("SEC-FETCH-SITE"));
    if (fetchSite && *fetchSite != QLatin1String("none"))
        return QStringLiteral("Page request without Origin or Referer: Sec-Fetch-Site: ") + *fetchSite;
    return {};
}
