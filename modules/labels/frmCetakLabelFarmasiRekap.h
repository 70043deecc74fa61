#pragma once

#include "modules/labels/LabelWindow.h"

// The medicine label recap of a prescription (Cr_cetakLabelRekap): its medicines listed
// with unit, intake slot, usage note and dose line under the patient and prescription,
// printed on the printer of "RekapLabelFarmasi".
class frmCetakLabelFarmasiRekap : public LabelWindow {
    Q_OBJECT
public:
    // The lines taken in the slot waktuMinum ("Pagi", "Siang", "Sore" or "Malam", exactly;
    // any other value prints nothing), with the slot's hours and the pharmacist. view
    // exactly "false" prints; anything else shows the preview.
    void CetakLabelFarmasi(const QString &norec, const QString &waktuMinum, const QString &view);
    // The ticked products' lines (ProdukFk) in every slot, with the slot line of the
    // first one; always printed, view and user are not read.
    void CetakLabelFarmasiRekapCeklis(const QString &norec, const QString &ProdukFk, const QString &view,
                                      const QString &user);
};
