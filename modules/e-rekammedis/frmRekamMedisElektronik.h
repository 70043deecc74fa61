#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The electronic medical-record endpoint: the identity-only consent and procedure forms
// and the answer sheets a clinician filled in on the web application, each key calling
// one window's Cetak with the request's values by position. It holds nothing between
// requests.
class frmRekamMedisElektronik {
public:
    static QByteArray Fungsi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
