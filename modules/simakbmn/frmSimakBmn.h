#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The state-asset endpoint: a connection check and the asset bookkeeping's export of a
// period. It holds nothing between requests.
class frmSimakBmn {
public:
    static QByteArray Fungsi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
