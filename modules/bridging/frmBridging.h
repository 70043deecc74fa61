#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>

// The radiology bridge: orders and results handed to the picture archive as message
// files in its drop folders. It prints nothing and shows nothing.
class frmBridging {
public:
    static QByteArray Fungsi(const RequestQuery &QueryText);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();

    // kind exactly "order": the order messages of order header id, one per line, into the
    // order drop folder (accession not used); any other kind: the result messages of
    // service line id under accession, into the result drop folder. Each message is
    // written in the export folder first. Nothing at all when neither drop folder has a
    // row. A failing query or a file that cannot be written fails to the caller.
    void WritePacsFile(QString &kind, QString &id, QString &accession);
};
