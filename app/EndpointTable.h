#pragma once

#include "service/Endpoint.h"

#include <QList>

// Every module endpoint of the program, in the order the router compares them. This is
// the one place that names the modules.
QList<Endpoint> EndpointTable();
