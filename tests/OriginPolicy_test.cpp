#include "service/OriginPolicy.h"
#include "service/RequestCollector.h"

#include <gtest/gtest.h>

TEST(OriginPolicy, LetsOnlyTheServedOriginsPagesReachTheEndpoints)
{
    const struct {
        const char *headers;
        bool allowed;
    } cases[] = {
        {"Host: localhost", true},                                          // curl, scripts
        {"Origin: http://localhost", true},
        {"Origin: http://evil.example", false},
        {"Origin: null", false},
        {"Origin:", false},
        {"Origin: http://localhost:8080", false},
        {"Origin: http://evil.example\r\nReferer: http://localhost/x", false},
        {"Sec-Fetch-Site: none", true},                                     // typed into the address bar
        {"Sec-Fetch-Site: cross-site", false},
        {"Sec-Fetch-Site: cross-site\r\nReferer: http://localhost/rs/kasir?x=1", true},
        {"Sec-Fetch-Site: same-site\r\nReferer: http://localhost", true},
        {"Sec-Fetch-Site: cross-site\r\nReferer: http://evil.example/page", false},
        {"Sec-Fetch-Site: cross-site\r\nReferer: http://localhost.evil.example/", false},
        {"Sec-Fetch-Site: cross-site\r\nReferer: http://user@localhost/", true},
        {"Sec-Fetch-Site: cross-site\r\nReferer: not a url", false},
        {"Referer: http://evil.example/", false},                           // no browser marks
        {"Referer: http://localhost/kasir", true},
        {"Referer:", true},
        {"Sec-Fetch-Site: cross-site\r\nReferer:", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.headers);
        const HeaderCollection headers = RequestCollector::parseHeaders(QString::fromLatin1(row.headers));
        EXPECT_EQ(isFromServedOrigin(headers, QStringLiteral("http://localhost")), row.allowed);
    }
}
