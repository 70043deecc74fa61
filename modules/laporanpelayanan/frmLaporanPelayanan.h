#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The service-report endpoint: the hospital's service, examination and revenue reports
// by unit, class and doctor, each key calling its print member with the request's values
// by position. It holds nothing between requests.
class frmLaporanPelayanan {
public:
    static QByteArray laporanPelayanan(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
