#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The maintenance installation's endpoint: a connection check and the repair request,
// called with the request's values by position. It holds nothing between requests.
class frmIpsrs {
public:
    static QByteArray Ipsrs(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
