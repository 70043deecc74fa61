#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The registration desk's queue tickets: the walk-in and online-reservation endpoints
// and the tickets they print as plain text on the ticket printer. The window is never
// shown and holds nothing between requests.
class frmCetakAntrian {
public:
    static QByteArray CetakAntrian(const RequestQuery &QueryText);
    static QByteArray CetakAntrianOnline(const RequestQuery &QueryText);
    static const EndpointDispatcher &walkInEndpoint();
    static const EndpointDispatcher &onlineEndpoint();

    // copies tickets of the queue entry norec, one print job each; below 1 prints none.
    static void cetakTiketAntrian(const QString &norec, qint16 copies);
    static void cetakTiketAntrianOnline(const QString &norec, qint16 copies, const QString &noReservasi);
};
