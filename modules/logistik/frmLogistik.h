#pragma once

#include "data/EndpointDispatcher.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// The logistics endpoint: goods order, receipt and issue proofs, recaps, procurement
// letters, stock-taking and inventory reports, the pharmacy's return receipt and
// medicine labels, and the items of a stock-taking file shown to the operator. The
// window is loaded for a request, shown only while a file's items are shown, and
// unloaded at the request's end.
class frmLogistik : public QWidget {
public:
    frmLogistik();

    static QByteArray Logistik(const QString &query);

    // The endpoint's key table, its calls going to the members themselves.
    static const EndpointDispatcher &endpoint();

    // The medicine labels of the prescription with that record key, as the dispensing
    // counter sends them.
    static void cetakLabelEtiket(const QString &norec, qint16 copies);

    // Shows the window, asks the operator for a text file and shows each of its items
    // in a message box of its own, in file order. A cancelled dialog shows nothing; a file
    // that does not open shows one box with its name and the reason.
    void uploadFileSo();
};
