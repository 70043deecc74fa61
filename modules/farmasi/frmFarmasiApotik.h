#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The dispensing counter's endpoint: the prescription, over-the-counter, chronic-medicine
// and return receipts, and the medicine labels sent to the label printer, each key
// calling its member with the request's values by position; "cek-konek" answers "Ok!!"
// whether or not the database opened. It holds nothing between requests.
class frmFarmasiApotik {
public:
    static QByteArray farmasiApotik(const RequestQuery &QueryText);

    // The medicine labels of the prescription with that record key, each in copies
    // copies, on the label printer.
    static void cetakLabelEtiket(const QString &norec, qint16 copies);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
