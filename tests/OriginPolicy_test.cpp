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
