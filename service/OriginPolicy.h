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
// loopback names are left free of the checks below that other names get. A request with an Origin header is
// allowed only when it equals the served origin; without one, a request with a Referer
// only when the Referer is a page of the served origin. A request with neither must name
// a loopback host (a browser leaves both out of a page's image with no-referrer), and
// one that a browser marks as coming from a page (Sec-Fetch-Site present and not "none")
// is refused.
struct OriginPolicy {
    QString servedOrigin;
    QStringList hostNames;  // names other machines reach this workstation by
    quint16 port = 0;

    // Why the request of a client (on this workstation when fromLoopback) may not reach
    // the endpoints, for the log; empty when it may.
    QString refusal(const HeaderCollection &headers, bool fromLoopback) const;
    // Why a static file may not be sent: a page of another site rebound to this
    // workstation must not read them either, so the Host must name this server as for the
    // endpoints. A request without a Host header (HTTP/1.0), which no browser sends, is
    // taken as one that names the loopback host. A script, a style sheet or a picture
    // puts its contents (values, custom properties, size) into the page that includes
    // it, so only the pages that may use the endpoints, and this server's own pages
    // (Sec-Fetch-Site same-origin, or an Origin or Referer of the Host named), have them;
    // so does an address typed into the browser (Sec-Fetch-Site none) and a program that
    // sends none of these headers. Any other page's request is refused.
    QString staticRefusal(const HeaderCollection &headers, bool fromLoopback) const;

private:
    // Why a request that names this server comes from a page that may not have a static
    // file; ownOrigin is the origin of the Host the request names (empty when it names none).
    QString pageRefusal(const HeaderCollection &headers, const QString &ownOrigin) const;
    // Why the Host header does not name this server for the client; empty when it does.
    QString hostRefusal(const QString &host, bool loopbackHost, bool fromLoopback) const;
};
