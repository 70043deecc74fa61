#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The patient-safety and quality endpoint: the incident censuses, the incident report to
// the quality committee and the quality-indicator census, each key calling its print
// member with the request's values by position. It holds nothing between requests.
class frmPmkp {
public:
    static QByteArray pmkp(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
