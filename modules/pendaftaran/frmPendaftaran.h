#pragma once

#include "data/RequestQuery.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The registration endpoint, and the patient card it prints as plain text with a
// Code 128 barcode of the medical-record number. The window is loaded for one request
// and unloaded at its end; it is never shown.
class frmPendaftaran {
public:
    // The answer bytes to a query of "\printvb\Pendaftaran" (beside the key table,
    // in PendaftaranKeyTable.cpp).
    static QByteArray Pendaftaran(const RequestQuery &QueryText);

    // The card of the pasien_m row with that id, on the current plain-text printer after
    // choosing the printer of the Printer key "KartuPasien". No such patient: nothing is
    // printed. A medical-record number that is not a number is refused (Failure) before
    // anything reaches the page.
    void cetakKartuPasienLangsung(const QString &idPasien);
    // Draws the barcode of a number's text (Code128::textOfRecordNumber) into Picture1,
    // replacing what was there.
    void gambarBarcode128(const QString &number);

    // The barcode picture the card pastes.
    QImage Picture1;
};
