#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The outpatient endpoint: its one key opens the dental chart of a visit on the
// workstation and answers once the visit is loaded; the chart window stays open for the
// operator. It catches no failure: a failing request answers an empty body and leaves
// the shared connection open.
class frmRajal {
public:
    static QByteArray RawatJalan(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
