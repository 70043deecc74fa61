#pragma once

#include <QString>

// The workstation's IPv4 address on its network (the one a route to the outside leaves
// from), as another machine reaches it; empty when it has none but the loopback one.
QString workstationNetworkAddress();
