#pragma once

#include "modules/pendaftaran/RefreshOptionWindow.h"

// The proof of a service order a unit placed with a supporting unit: the patient and
// registration, the ordering and the receiving unit, who ordered, and one line per
// ordered service with its total in words, on the layout of the room service proof.
class frmBuktiLayananOrder : public RefreshOptionWindow {
    Q_OBJECT
public:
    frmBuktiLayananOrder();

    // strNorec is the order number (noorder); strIdPegawai the staff member who prints.
    void Cetak(const QString &strNorec, const QString &strIdPegawai, const QString &view);
};
