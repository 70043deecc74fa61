#pragma once

#include "data/EndpointDispatcher.h"
#include "data/MemberCall.h"

#include <QVariantList>

// What the two pharmacy endpoints share: the frame's options, with a member's failure
// written to standard error together with the values the member was given, so that the
// pharmacy's staff can tell which prescription or report a line is about. The answer
// stays the key's status either way: the web application relies on it.
namespace PharmacyEndpoint {

EndpointDispatcher::Options options();

// Runs the member; a failure is raised again with the member's arguments appended.
void invokeNamingValues(const MemberCall &call, QVariantList &arguments);

} // namespace PharmacyEndpoint
