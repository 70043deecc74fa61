#pragma once

#include "service/DynamicRequestArgs.h"

#include <QString>

// Whether a dynamic request may reach the endpoints: a page of another web origin must
// not print on this workstation. A request with an Origin header is allowed only when
// it equals the served origin; without one, a request with a Referer only when the
// Referer is a page of the served origin. With neither, a request that a browser marks
// as coming from a page (Sec-Fetch-Site present and not "none") is refused. Requests
// with none of these headers (scripts, curl, the hospital's own tools) pass.
bool isFromServedOrigin(const HeaderCollection &headers, const QString &servedOrigin);
