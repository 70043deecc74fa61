#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The staff endpoint: the letters and evaluation forms of one training plan, each key
// calling its window's Cetak with the key's own value as the view value and the next
// pair's value as the plan number. It holds nothing between requests.
class frmSdm {
public:
    static QByteArray Fungsi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
