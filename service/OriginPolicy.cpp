#include "service/OriginPolicy.h"

#include <QUrl>

#include <charconv>
#include <iterator>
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

// The names are equal ignoring case, as Qt::CaseInsensitive compares them; two ASCII
// names, as nearly every host is, without Unicode's case folding.
bool sameName(QStringView sent, QStringView name)
{
    if (sent.size() != name.size())
        return false;
    const auto asciiLower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    for (qsizetype at = 0; at < sent.size(); ++at) {
        const char16_t a = sent[at].unicode();
        const char16_t b = name[at].unicode();
        if (a >= 0x80 || b >= 0x80)
            return sent.compare(name, Qt::CaseInsensitive) == 0;
        if (asciiLower(a) != asciiLower(b))
            return false;
    }
    return true;
}

// host is one of the names followed by ":" and the port.
bool namesOneOf(const QString &host, const QStringList &names, quint16 port)
{
    const qsizetype colon = host.lastIndexOf(u':');
    char portText[8];
    const char *portEnd = std::to_chars(std::begin(portText), std::end(portText), port).ptr;
    if (colon < 0 || QStringView(host).mid(colon + 1) != QLatin1String(portText, portEnd - portText))
        return false;
    const QStringView name = QStringView(host).left(colon);
    for (const QString &one : names)
        if (sameName(name, one))
            return true;
    return false;
}

const QStringList &loopbackNames()
{
    static const QStringList names{QStringLiteral("localhost"), QStringLiteral("127.0.0.1"), QStringLiteral("[::1]")};
    return names;
}

} // namespace

OriginPolicy::Asker OriginPolicy::askerOf(const HeaderCollection &headers)
{
    // One pass over the headers: a program's request has only a few, none of them these.
    bool purpose = false;
    bool page = false;
    bool fetchMetadata = false;
    std::optional<QString> fetchSite, fetchUser, fetchMode;
    for (auto pair = headers.cbegin(); pair != headers.cend(); ++pair) {
        const QString &name = pair.key();
        const QChar first = name.isEmpty() ? QChar() : name.front();
        if (first != u'O' && first != u'R' && first != u'S')
            continue;
        const auto value = [&] { return pair->size() > 1 ? pair->at(1).trimmed() : QString(); };
        if (name == QLatin1String("SEC-PURPOSE"))
            purpose = true;
        else if (name == QLatin1String("ORIGIN") || (name == QLatin1String("REFERER") && !value().isEmpty()))
            page = true;
        else if (name.startsWith(QLatin1String("SEC-FETCH-"))) {
            fetchMetadata = true;
            if (name == QLatin1String("SEC-FETCH-SITE"))
                fetchSite = value();
            else if (name == QLatin1String("SEC-FETCH-USER"))
                fetchUser = value();
            else if (name == QLatin1String("SEC-FETCH-MODE"))
                fetchMode = value();
        }
    }
    if (purpose)
        return Asker::Browser;
    if (page)
        return Asker::Page;
    if (fetchSite == QLatin1String("none")) {
        const bool person = fetchUser == QLatin1String("?1") && fetchMode == QLatin1String("navigate");
        return person ? Asker::Person : Asker::Browser;
    }
    return fetchMetadata ? Asker::Page : Asker::Program;
}

QString OriginPolicy::hostRefusal(const QString &host, bool loopbackHost, bool fromLoopback) const
{
    if (loopbackHost && !fromLoopback)
        return QStringLiteral("Loopback host from another machine: ") + host;
    if (!loopbackHost && !namesOneOf(host, hostNames, port))
        return QStringLiteral("Host not served: ") + host;
    return {};
}

QString OriginPolicy::refusal(const HeaderCollection &headers, bool fromLoopback) const
{
    return refusalOf(headers, fromLoopback, Wanted::Endpoint);
}

QString OriginPolicy::staticRefusal(const HeaderCollection &headers, bool fromLoopback) const
{
    return refusalOf(headers, fromLoopback, Wanted::StaticFile);
}

QString OriginPolicy::refusalOf(const HeaderCollection &headers, bool fromLoopback, Wanted wanted) const
{
    const std::optional<QString> host = headerValue(headers, QStringLiteral("HOST"));
    bool loopbackHost = true;
    if (host || wanted == Wanted::Endpoint) {
        loopbackHost = namesOneOf(host.value_or(QString()), loopbackNames(), port);
        if (const QString refused = hostRefusal(host.value_or(QString()), loopbackHost, fromLoopback);
            !refused.isEmpty())
            return refused;
    } else if (!fromLoopback) {
        return QStringLiteral("No Host header from another machine");
    }
    switch (askerOf(headers)) {
    case Asker::Browser:
        if (const auto purpose = headerValue(headers, QStringLiteral("SEC-PURPOSE")))
            return QStringLiteral("Request the browser makes ahead: Sec-Purpose: ") + *purpose;
        return QStringLiteral("Browser request no person made: Sec-Fetch-Site: none");
    case Asker::Page:
        if (wanted == Wanted::StaticFile
            && headerValue(headers, QStringLiteral("SEC-FETCH-SITE")) == QLatin1String("same-origin"))
            return {};
        // The host's own origin is made only for a page's request, the one that may name it.
        return pageRefusal(headers, wanted == Wanted::StaticFile && host
                                        ? originOf(QStringLiteral("http://") + *host)
                                        : QString());
    case Asker::Person:
    case Asker::Program:
        // A browser sends no fetch metadata to a name it does not count as trustworthy (a
        // LAN name or address), so a page's request through it with no-referrer looks
        // like a program's: programs and typed addresses use a loopback name.
        if (!loopbackHost)
            return QStringLiteral("Neither Origin nor Referer for host: ") + *host;
        return {};
    }
    return {};
}

QString OriginPolicy::pageRefusal(const HeaderCollection &headers, const QString &ownOrigin) const
{
    const auto served = [&](const QString &origin) {
        return origin == servedOrigin || (!ownOrigin.isEmpty() && origin == ownOrigin);
    };
    if (const auto origin = headerValue(headers, QStringLiteral("ORIGIN")))
        return served(*origin) ? QString() : QStringLiteral("Origin not served: ") + *origin;
    // Old browsers and privacy settings send a page's address without its origin or the
    // fetch marks.
    if (const auto referer = headerValue(headers, QStringLiteral("REFERER")); referer && !referer->isEmpty())
        return served(originOf(*referer)) ? QString() : QStringLiteral("Referer not of the served origin: ") + *referer;
    return QStringLiteral("Page request without Origin or Referer: Sec-Fetch-Site: ")
         + headerValue(headers, QStringLiteral("SEC-FETCH-SITE")).value_or(QString());
}
