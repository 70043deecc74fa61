#pragma once

#include "modules/labels/SmallLabelWindow.h"

// The small medicine label (Cr_cetakLabelKecil) of a prescription, of every medicine or
// of the products the pharmacist ticked (ProdukFk). view and user are not read: labels
// always print.
class frmCetakLabelFarmasiKecil : public SmallLabelWindow {
    Q_OBJECT
public:
    void CetakLabelFarmasi(const QString &norec, const QString &view);
    // The ticked products with their quantity and the prescription's own number; no usage
    // note. A prescription without such lines still sends the empty report to the printer.
    void CetakLabelKecilCeklis(const QString &norec, const QString &ProdukFk, const QString &view,
                               const QString &user);
};
