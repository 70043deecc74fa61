#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The nutrition unit's endpoint: "cek-konek" answers "Ok!!", "cetak-label-gizi" prints the
// meal labels of a list of diet orders and answers "Cetak Label Gizi" whether or not a
// label printed. The order list is the key's own value, then come view and qty; the names
// of the later pairs are not read. It holds nothing between requests.
class frmGizi {
public:
    static QByteArray gizi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();
};
