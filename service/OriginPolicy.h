#pragma once

#include "service/DynamicRequestArgs.h"

#include <QString>

// Whether a dynamic request may reach the endpoints: a page of another web origin must
// not print on this workstation. A request with an Origin header is allowed only when
// it equals the served origin. Without one, a request that a browser marks as coming
// from a page (Sec-Fetch-Site present and not "none") needs a Referer of the served
// origin. Requests with neither header (scripts, curl, the hospital's own tools) pass.
bool isFromServedOrigin(const HeaderCollection &headers, const QString &servedOrigin);
