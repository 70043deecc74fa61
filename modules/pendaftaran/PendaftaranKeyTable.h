#pragma once

#include "data/EndpointDispatcher.h"

#include <QList>
#include <QString>

// The keys of the registration endpoint, in the order they are compared: each names its
// status, its author tag and the member it calls with values 1 to n.
class PendaftaranKeyTable {
public:
    static QList<EndpointDispatcher::Row> rows();
    // The endpoint that runs them, with the registration window's options.
    static const EndpointDispatcher &endpoint();

    // Whether the labels go to the label printer's layout: the upper-cased printer name
    // of "LabelPasien" holds "ZT410".
    static bool isLabelPrinter(const QString &labelPrinterName);
};
