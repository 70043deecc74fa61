#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The pharmacy endpoint: the medicine labels in their layouts, the patient identity
// label, the pharmacy queue ticket, the medication delegation form and the pharmacy's
// sales, return and vaccine reports, each key calling its print member with the request's
// values by position. It has no connection check and holds nothing between requests.
class FormFarmasi {
public:
    static QByteArray Farmasi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
