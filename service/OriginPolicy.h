#pragma once

#include "service/DynamicRequestArgs.h"

#include <QString>
#include <QStringList>

// Who may reach the endpoints and the static files: a page of another web origin must not print on this
// workstation, nor read an answer through a name that resolves to it (DNS rebinding).
//
// The Host header must name this server: localhost, 127.0.0.1 or [::1] for a client on
// this workstation, or one of the configured names, each with the listening port; a
// client on another machine that names this one "localhost" is refused, since the
// loopback names are left free of the checks below that other names get.
//
// Then the request's asker decides, told by the headers each kind of browser request
// sends (askerOf): a page's request (a script, a picture, a fetch, a link, a form, a popup,
// a service worker's fetch) is allowed only from a page of the served origin, by its
// Origin or else its Referer; a person's own navigation (an address typed or a bookmark)
// and a program only through a loopback name; what the browser asks for on its own (a
// prefetch or prerender, a navigation no person made) never.
struct OriginPolicy {
    // Who a request comes from.
    enum class Asker {
        // Sends none of the browser's fetch metadata (Sec-Fetch-*, Sec-Purpose) and
        // neither Origin nor Referer: curl, scripts, a program on this workstation.
        Program,
        // A person's own navigation: Sec-Fetch-Site none, Sec-Fetch-User ?1, Sec-Fetch-Mode
        // navigate, no Sec-Purpose. A browser sets these headers itself; no page can.
        Person,
        // A page: an Origin or a Referer, or the Sec-Fetch-Site of a page's request.
        Page,
        // The browser on its own: anything with Sec-Purpose (speculation rules, prefetch,
        // prerender, the address bar's guesses), or Sec-Fetch-Site none without a person.
        Browser,
    };

    QString servedOrigin;
    QStringList hostNames;  // names other machines reach this workstation by
    quint16 port = 0;

    static Asker askerOf(const HeaderCollection &headers);

    // Why the request of a client (on this workstation when fromLoopback) may not reach
    // the endpoints, for the log; empty when it may.
    QString refusal(const HeaderCollection &headers, bool fromLoopback) const;
    // Why a static file may not be sent. A script, a style sheet or a picture puts its
    // contents (values, custom properties, size) into the page that includes it, so of
    // the pages only those that may use the endpoints and this server's own (Sec-Fetch-Site
    // same-origin, or an Origin or Referer of the Host named) have them. A request without
    // a Host header (HTTP/1.0), which no browser sends, is taken as one that names the
    // loopback host.
    QString staticRefusal(const HeaderCollection &headers, bool fromLoopback) const;

private:
    enum class Wanted { Endpoint, StaticFile };
    QString refusalOf(const HeaderCollection &headers, bool fromLoopback, Wanted wanted) const;
    // Why a page's request may not have what it asks; ownOrigin is the origin of the Host
    // the request names when this server's own pages may have it, empty otherwise.
    QString pageRefusal(const HeaderCollection &headers, const QString &ownOrigin) const;
    // Why the Host header does not name this server for the client; empty when it does.
    QString hostRefusal(const QString &host, bool loopbackHost, bool fromLoopback) const;
};
