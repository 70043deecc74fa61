#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The cashier endpoint: receipts, vouchers, the discharge card, bills and the cashier's
// reports, each key calling its print member with the request's values by position. It
// holds nothing between requests.
class frmKasir {
public:
    static QByteArray Kasir(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
