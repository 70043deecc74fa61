#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The mortuary endpoint: a connection check and the death certificate of a registration.
// Three further document keys have no document and only answer. A key none of the rows
// names gets no answer. It holds nothing between requests.
class frmJenazah {
public:
    static QByteArray Fungsi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
