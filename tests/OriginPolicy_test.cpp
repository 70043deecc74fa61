/*
 * Raw request headers go in as text, and the exact wording of the policy's answer comes out to be
 * compared. Each row is parsed by RequestCollector::parseHeaders into a HeaderCollection, which is
 * handed to an OriginPolicy built from one served origin, a list of host names and a port. The
 * policy answers with a refusal text, empty when the request may pass: refusal() for the
 * endpoints, staticRefusal() for static files. askerOf() sorts the same headers by who made the
 * request. Each test builds its own const policy and the rows share no state in it, so they can be
 * added or reordered freely.
 */
#include "service/OriginPolicy.h"
#include "service/RequestCollector.h"

#include <gtest/gtest.h>

#include <set>

TEST(OriginPolicy, LetsOnlyTheServedOriginsPagesReachTheEndpoints)
{
    const OriginPolicy policy{QStringLiteral("http://localhost"),
                              {QStringLiteral("ws-07.rs.example"), QString::fromUtf8("r\xc3\xb6ntgen.rs.example")},
                              1237};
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
        {"Host: WS-07.RS.Example:1237\r\nOrigin: http://localhost", ""},
        {"Host: ws-07.rs.examplf:1237\r\nOrigin: http://localhost", "Host not served: ws-07.rs.examplf:1237"},
        {"Host: R\xd6NTGEN.rs.example:1237\r\nOrigin: http://localhost", ""},  // Latin-1, as sent
        {"Host: r\xf6ntgem.rs.example:1237\r\nOrigin: http://localhost",
         "Host not served: r\xc3\xb6ntgem.rs.example:1237"},  // as UTF-8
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
        {"Host: localhost:1237\r\nSec-Fetch-Site: none\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1", ""},  // typed
        {"Host: localhost:1237\r\nSec-Fetch-Site: none", "Browser request no person made: Sec-Fetch-Site: none"},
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
        // Latin-1 turns each byte into the character of the same number, so the byte d6 reaches
        // the parser as Ö. Decoding the row as UTF-8 would replace that lone byte and the host
        // name could no longer match.
        const HeaderCollection headers = RequestCollector::parseHeaders(QString::fromLatin1(row.headers));
        // The answer is converted to UTF-8 before the comparison, which is why a Host sent with
        // the one byte f6 is expected back as the two bytes c3 b6. The whole text is compared, so
        // rewording a message in the policy means changing the rows too. EXPECT rather than ASSERT
        // lets the remaining rows run after a mismatch.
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
        // The second argument tells the policy whether the request comes from this machine. The
        // header text "Host: localhost:1237" shows its effect: with true, in the test above, the
        // answer is empty, and with false it is the loopback refusal.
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
        // Adjacent literals are joined into one string, so every piece followed by another header
        // has to end in \r\n; otherwise two headers would run together into one.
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
        {"hospital page under a host name", "Host: ws-07.rs.example:1237\r\nReferer: http://localhost/", ""},
        // A browser sends no fetch metadata to a name it does not count as trustworthy: a
        // page's script with no-referrer looks like a program there.
        {"program or page under a host name", "Host: ws-07.rs.example:1237",
         "Neither Origin nor Referer for host: ws-07.rs.example:1237"},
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
        // The kind labels the failure, since the headers are long and those of the program without
        // Host are empty.
        SCOPED_TRACE(row.kind);
        const HeaderCollection headers = RequestCollector::parseHeaders(QString::fromLatin1(row.headers));
        EXPECT_EQ(policy.staticRefusal(headers, true).toStdString(), row.refusal);
    }
}

// The exact headers Chromium sends with each kind of request to a loopback name, from the
// hospital's page (http://localhost, same-site with the port 1237), from a hostile page
// and from the browser itself: only the hospital's page, a person's own navigation and a
// program print; the browser's own requests (speculation rules, prefetch, prerender) get
// nothing, whoever's page asked for them.
TEST(OriginPolicy, DecidesEachKindOfBrowserRequestByTheHeadersItSends)
{
    using Asker = OriginPolicy::Asker;
    const OriginPolicy policy{QStringLiteral("http://localhost"), {QStringLiteral("ws-07.rs.example")}, 1237};
    const char *const byHostile = "Referer not of the served origin: http://evil.example/";
    const char *const withoutReferer = "Page request without Origin or Referer: Sec-Fetch-Site: cross-site";
    // Sec-Purpose is judged before the site and the Referer. The hospital's own prerender is
    // refused with this kind of message despite its good Referer, and a prefetch with
    // Sec-Fetch-Site: none gets it instead of the one about a request no person made.
    const char *const prefetch = "Request the browser makes ahead: Sec-Purpose: prefetch";
    const char *const prerender = "Request the browser makes ahead: Sec-Purpose: prefetch;prerender";
    const struct {
        const char *kind;
        const char *headers;
        // Sec-Fetch-User: ?1 alone does not make a Person: a hostile link click carries it too,
        // but its site is cross-site, so it is a Page. Person needs site none together with that
        // mark; site none without it is Browser. Headers that merely resemble fetch metadata, such
        // as Sec-Fetch: x, leave the request a Program. The kind does not decide the outcome, as
        // Page rows are both allowed and refused.
        Asker asker;
        const char *endpointRefusal;
        const char *staticRefusal;
    } cases[] = {
        {"typed navigation", "Sec-Fetch-Site: none\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n"
         "Sec-Fetch-Dest: document\r\nUpgrade-Insecure-Requests: 1", Asker::Person, "", ""},
        {"hospital's link click", "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n"
         "Sec-Fetch-Dest: document\r\nReferer: http://localhost/", Asker::Page, "", ""},
        {"hostile link click", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n"
         "Sec-Fetch-Dest: document\r\nReferer: http://evil.example/", Asker::Page, byHostile, byHostile},
        {"hostile link, noreferrer", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n"
         "Sec-Fetch-Dest: document", Asker::Page, withoutReferer, withoutReferer},
        {"hospital's form", "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n"
         "Sec-Fetch-Dest: document\r\nReferer: http://localhost/", Asker::Page, "", ""},
        {"hostile form sent by script", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\n"
         "Sec-Fetch-Dest: document\r\nReferer: http://evil.example/", Asker::Page, byHostile, byHostile},
        {"hostile form posted", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n"
         "Sec-Fetch-Dest: document\r\nOrigin: http://evil.example\r\nReferer: http://evil.example/", Asker::Page,
         "Origin not served: http://evil.example", "Origin not served: http://evil.example"},
        {"speculation prefetch, no-referrer", "Sec-Purpose: prefetch\r\nSec-Fetch-Site: none\r\n"
         "Sec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: document", Asker::Browser, prefetch, prefetch},
        {"speculation prerender, no-referrer", "Sec-Purpose: prefetch;prerender\r\nSec-Fetch-Site: none\r\n"
         "Sec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: document", Asker::Browser, prerender, prerender},
        {"hospital's speculation prerender", "Sec-Purpose: prefetch;prerender\r\nSec-Fetch-Site: same-site\r\n"
         "Sec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: document\r\nReferer: http://localhost/", Asker::Browser,
         prerender, prerender},
        {"browser's navigation no person made", "Sec-Fetch-Site: none\r\nSec-Fetch-Mode: navigate\r\n"
         "Sec-Fetch-Dest: document", Asker::Browser, "Browser request no person made: Sec-Fetch-Site: none",
         "Browser request no person made: Sec-Fetch-Site: none"},
        {"hospital's picture", "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: image\r\n"
         "Referer: http://localhost/", Asker::Page, "", ""},
        {"hostile script", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: script\r\n"
         "Referer: http://evil.example/", Asker::Page, byHostile, byHostile},
        {"hostile picture, no-referrer", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\n"
         "Sec-Fetch-Dest: image", Asker::Page, withoutReferer, withoutReferer},
        {"hospital's cors fetch", "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: cors\r\nSec-Fetch-Dest: empty\r\n"
         "Origin: http://localhost\r\nReferer: http://localhost/", Asker::Page, "", ""},
        {"hostile cors fetch", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: cors\r\nSec-Fetch-Dest: empty\r\n"
         "Origin: http://evil.example\r\nReferer: http://evil.example/", Asker::Page,
         "Origin not served: http://evil.example", "Origin not served: http://evil.example"},
        {"hostile no-cors fetch", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: empty\r\n"
         "Referer: http://evil.example/", Asker::Page, byHostile, byHostile},
        {"hostile no-cors fetch, no-referrer", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\n"
         "Sec-Fetch-Dest: empty", Asker::Page, withoutReferer, withoutReferer},
        {"hospital's keepalive fetch", "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: no-cors\r\n"
         "Sec-Fetch-Dest: empty\r\nReferer: http://localhost/", Asker::Page, "", ""},
        {"hostile keepalive fetch, no-referrer", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\n"
         "Sec-Fetch-Dest: empty", Asker::Page, withoutReferer, withoutReferer},
        {"hostile service worker's fetch", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: cors\r\n"
         "Sec-Fetch-Dest: empty\r\nOrigin: http://evil.example\r\nReferer: http://evil.example/sw.js", Asker::Page,
         "Origin not served: http://evil.example", "Origin not served: http://evil.example"},
        {"own page's service worker script", "Service-Worker: script\r\nSec-Fetch-Site: same-origin\r\n"
         "Sec-Fetch-Mode: same-origin\r\nSec-Fetch-Dest: serviceworker\r\nReferer: http://localhost:1237/index.htm",
         Asker::Page, "Referer not of the served origin: http://localhost:1237/index.htm", ""},
        {"hospital's popup", "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n"
         "Sec-Fetch-Dest: document\r\nReferer: http://localhost/", Asker::Page, "", ""},
        {"hostile popup", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-User: ?1\r\n"
         "Sec-Fetch-Dest: document\r\nReferer: http://evil.example/", Asker::Page, byHostile, byHostile},
        {"hostile popup through an open redirect, noreferrer", "Sec-Fetch-Site: cross-site\r\n"
         "Sec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: document", Asker::Page, withoutReferer, withoutReferer},
        {"program", "User-Agent: curl/8.5.0\r\nAccept: */*", Asker::Program, "", ""},
        {"program with look-alike headers", "Referer:\r\nSave-Data: on\r\nRange: bytes=0-\r\n"
         "Origin-Agent-Cluster: ?1\r\nSec-Fetch: x", Asker::Program, "", ""},
        {"fetch marks without a site", "Sec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: image", Asker::Page,
         "Page request without Origin or Referer: Sec-Fetch-Site: ",
         "Page request without Origin or Referer: Sec-Fetch-Site: "},
    };
    std::set<Asker> askers;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.kind);
        // The rows leave out Host, and this prefix supplies one that passes, so each outcome rests
        // on the row's other headers. Its closing \r\n keeps the first of them apart from it.
        const HeaderCollection headers =
            RequestCollector::parseHeaders(QStringLiteral("Host: localhost:1237\r\n") + QString::fromLatin1(row.headers));
        // askerOf is static and sees the headers alone, so the kind cannot depend on the
        // configured origin, names or port.
        EXPECT_EQ(OriginPolicy::askerOf(headers), row.asker);
        EXPECT_EQ(policy.refusal(headers, true).toStdString(), row.endpointRefusal);
        EXPECT_EQ(policy.staticRefusal(headers, true).toStdString(), row.staticRefusal);
        askers.insert(row.asker);
    }
    // The set holds the expected kinds from the table, so this checks the table and not the
    // policy. Removing the typed navigation, the one Person row, would leave three kinds and fail
    // here; rows for a new kind would require raising the number.
    EXPECT_EQ(askers.size(), 4u);  // every kind of asker
}
