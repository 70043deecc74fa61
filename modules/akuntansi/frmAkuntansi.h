#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The accounting endpoint: the journal reports of the accounting pages, each key calling
// its print member with the request's values 0 to 6 by position; the department value
// (value 3) chooses a journal's inpatient member. No key writes a "by" member and there
// is no connection check. It holds nothing between requests.
class frmAkuntansi {
public:
    static QByteArray akuntansi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
