#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The receivables endpoint: guarantor receipts, billing letters and reports, company
// receivable cards and payment lists, each key calling its print member with the
// request's values by position. It holds nothing between requests.
class frmPiutang {
public:
    static QByteArray Piutang(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
