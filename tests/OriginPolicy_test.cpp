#include "service/OriginPolicy.h"
#include "service/RequestCollector.h"

#include <gtest/gtest.h>

TEST(OriginPolicy, LetsOnlyTheServedOriginsPagesReachTheEndpoints)
{
    const OriginPolicy policy{QStringLiteral("http://localhost"), {QStringLiteral("ws-07.rs.example")}, 1237};
    const struct {
        const char *headers;
        const char *refusal;  // "" when allowed
    } cases[] = {
        {"Host: localhost:1237", ""},  // curl, scripts
        {"Host: 127.0.0.1:1237", ""},
        {"Host: [::1]:1237", ""},
        {"Host: LOCALHOST:1237", ""},
        {"Host: localhost", "Host not served: localhost"},
        {"Host: localhost:8080", "Host not served: localhost:8080"},
        {"", "Host not served: "},
        {"Host: [::ffff:7f00:1]:1237", "Host not served: [::ffff:7f00:1]:1237"},
        {"Host: 0.0.0.0:1237", "Host not served: 0.0.0.0:1237"},
        {"Host: rebind.test:1237\r\nSec-Fetch-Site: same-origin", "Host not served: rebind.test:1237"},
        {"Host: rebind.test:1237\r\nOrigin: http://localhost", "Host not served: rebind.test:1237"},
        {"Host: ws-07.rs.example:1237\r\nOrigin: http://localhost", ""},
        {"Host: ws-07.rs.example:1237\r\nReferer: http://localhost/kasir", ""},
        {"Host: ws-07.rs.example:1237", "Neither Origin nor Referer for host: ws-07.rs.example:1237"},
        {"Host: ws-07.rs.example:1237\r\nReferer:", "Neither Origin nor Referer for host: ws-07.rs.example:1237"},
        {"Host: localhost:1237\r\nOrigin: http://localhost", ""},
        {"Host: localhost:1237\r\nOrigin: http://evil.example", "Origin not served: http://evil.example"},
        {"Host: localhost:1237\r\nOrigin: null", "Origin not served: null"},
        {"Host: localhost:1237\r\nOrigin:", "Origin not served: "},
        {"Host: localhost:1237\r\nOrigin: http://localhost:8080", "Origin not served: http://localhost:8080"},
        {"Host: localhost:1237\r\nOrigin: http://evil.example\r\nReferer: http://localhost/x",
         "Origin not served: http://evil.example"},
        {"Host: localhost:1237\r\nSec-Fetch-Site: none", ""},  // typed into the address bar
        {"Host: localhost:1237\r\nSec-Fetch-Site: cross-site",
         "Page request without Origin or Referer: Sec-Fetch-Site: cross-site"},
        {"Host: localhost:1237\r\nSec-Fetch-Site: cross-site\r\nReferer: http://localhost/rs/kasir?x=1", ""},
        {"Host: localhost:1237\r\nSec-Fetch-Site: same-site\r\nReferer: http://localhost", ""},
        {"Host: localhost:1237\r\nSec-Fetch-Site: cross-site\r\nReferer: http://evil.example/page",
         "Referer not of the served origin: http://evil.example/page"},
        {"Host: localhost:1237\r\nReferer: http://localhost.evil.example/",
         "Referer not of the served origin: http://localhost.evil.example/"},
        {"Host: localhost:1237\r\nSec-Fetch-Site: cross-site\r\nReferer: http://user@localhost/", ""},
        {"Host: localhost:1237\r\nReferer: not a url", "Referer not of the served origin: not a url"},
        {"Host: localhost:1237\r\nReferer: http://localhost/kasir", ""},
        {"Host: localhost:1237\r\nReferer:", ""},
        {"Host: localhost:1237\r\nSec-Fetch-Site: cross-site\r\nReferer:",
         "Page request without Origin or Referer: Sec-Fetch-Site: cross-site"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.headers);
        const HeaderCollection headers = RequestCollector::parseHeaders(QString::fromLatin1(row.headers));
        EXPECT_EQ(policy.refusal(headers, true).toStdString(), row.refusal);
    }
}

TEST(OriginPolicy, LetsAnotherMachineInOnlyUnderAConfiguredName)
{
    const OriginPolicy policy{QStringLiteral("http://localhost"), {QStringLiteral("ws-07.rs.example")}, 1237};
    const struct {
        const char *headers;
        const char *refusal;  // "" when allowed
    } cases[] = {
        {"Host: localhost:1237", "Loopback host from another machine: localhost:1237"},
        {"Host: 127.0.0.1:1237\r\nOrigin: http://localhost", "Loopback host from another machine: 127.0.0.1:1237"},
        {"Host: [::1]:1237\r\nReferer: http://localhost/kasir", "Loopback host from another machine: [::1]:1237"},
        {"Host: ws-07.rs.example:1237\r\nOrigin: http://localhost", ""},
        {"Host: ws-07.rs.example:1237", "Neither Origin nor Referer for host: ws-07.rs.example:1237"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.headers);
        const HeaderCollection headers = RequestCollector::parseHeaders(QString::fromLatin1(row.headers));
        EXPECT_EQ(policy.refusal(headers, false).toStdString(), row.refusal);
    }
}

// The headers a browser sends with each kind of request for a static file, from the
// hospital's page (http://localhost), from this server's own pages, typed in, from a
// program, and from pages of other sites.
TEST(OriginPolicy, GivesStaticFilesOnlyToTheServedPagesTypedAddressesAndPrograms)
{
    const OriginPolicy policy{QStringLiteral("http://localhost"), {QStringLiteral("ws-07.rs.example")}, 1237};
    const struct {
        const char *kind;
        const char *headers;
        const char *refusal;  // "" when served
    } cases[] = {
        {"hospital page's script", "Host: localhost:1237\r\nSec-Fetch-Site: same-site\r\nSec-Fetch-Mode: no-cors\r\n"
         "Sec-Fetch-Dest: script\r\nReferer: http://localhost/rs/kasir", ""},
        {"hospital page's fetch", "Host: 127.0.0.1:1237\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: cors\r\n"
         "Origin: http://localhost\r\nReferer: http://localhost/", ""},
        {"own page's style sheet", "Host: localhost:1237\r\nSec-Fetch-Site: same-origin\r\nSec-Fetch-Dest: style\r\n"
         "Referer: http://localhost:1237/index.htm", ""},
        {"own page without a Referer", "Host: [::1]:1237\r\nSec-Fetch-Site: same-origin\r\nSec-Fetch-Dest: image", ""},
        {"own page, old browser", "Host: LOCALHOST:1237\r\nReferer: http://localhost:1237/index.htm", ""},
        {"own page under a host name", "Host: ws-07.rs.example:1237\r\nReferer: http://ws-07.rs.example:1237/", ""},
        {"typed address", "Host: localhost:1237\r\nSec-Fetch-Site: none\r\nSec-Fetch-Mode: navigate\r\n"
         "Sec-Fetch-User: ?1\r\nSec-Fetch-Dest: document", ""},
        {"program", "Host: localhost:1237\r\nUser-Agent: curl/7.88.1", ""},
        {"program without Host", "", ""},
        {"hostile page's script", "Host: localhost:1237\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\n"
         "Sec-Fetch-Dest: script\r\nReferer: http://evil.example/",
         "Referer not of the served origin: http://evil.example/"},
        {"hostile page's image without a Referer", "Host: 127.0.0.1:1237\r\nSec-Fetch-Site: cross-site\r\n"
         "Sec-Fetch-Dest: image", "Page request without Origin or Referer: Sec-Fetch-Site: cross-site"},
        {"hostile page's fetch", "Host: [::1]:1237\r\nSec-Fetch-Site: cross-site\r\nOrigin: http://evil.example",
         "Origin not served: http://evil.example"},
        {"hostile page's link", "Host: localhost:1237\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\n"
         "Referer: http://evil.example/", "Referer not of the served origin: http://evil.example/"},
        {"sandboxed frame", "Host: localhost:1237\r\nSec-Fetch-Site: cross-site\r\nOrigin: null", "Origin not served: null"},
        {"another port of the same site", "Host: localhost:1237\r\nSec-Fetch-Site: same-site\r\n"
         "Referer: http://localhost:8080/", "Referer not of the served origin: http://localhost:8080/"},
        {"another loopback name", "Host: localhost:1237\r\nSec-Fetch-Site: cross-site\r\n"
         "Referer: http://127.0.0.1:1237/index.htm", "Referer not of the served origin: http://127.0.0.1:1237/index.htm"},
        {"hostile page, old browser", "Host: localhost:1237\r\nReferer: http://evil.example/p",
         "Referer not of the served origin: http://evil.example/p"},
        {"hostile page's style sheet without Host", "Sec-Fetch-Site: cross-site\r\nReferer: http://evil.example/",
         "Referer not of the served origin: http://evil.example/"},
        {"rebound name", "Host: rebind.test:1237\r\nSec-Fetch-Site: same-origin", "Host not served: rebind.test:1237"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.kind);
        const HeaderCollection headers = RequestCollector::parseHeaders(QString::fromLatin1(row.headers));
        EXPECT_EQ(policy.staticRefusal(headers, true).toStdString(), row.refusal);
    }
}
