#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The medical-records endpoint: the outpatient and inpatient visit resumes, the daily bed
// census and the yearly hospital statistics workbooks, each key calling its member with
// the request's values by position. It holds nothing between requests.
class frmRekamMedis {
public:
    static QByteArray Fungsi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
