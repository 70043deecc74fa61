#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The remuneration endpoint: the staff remuneration reports, each key calling its print
// member with the request's values by position. Its answers carry no author tag and it
// offers no connection check. It holds nothing between requests.
class frmRemun {
public:
    static QByteArray Remun(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
