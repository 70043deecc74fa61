#pragma once

#include "modules/labels/LabelWindow.h"
#include "modules/labels/PrescriptionLabelQuery.h"

class ProductList;

// The standard medicine label (Cr_cetakLabelObatE), one label per medicine of a
// prescription: the patient, the prescription's number and date, the medicine and its
// usage. The checklist members keep the products the pharmacist ticked (ProdukFk); the
// "Ok" members label the chronic-medicine lines, numbered with "/23". view and user are
// not read: labels always print.
class frmCetakLabelFarmasi : public LabelWindow {
    Q_OBJECT
public:
    void CetakLabelFarmasi(const QString &norec, const QString &view);
    void CetakLabelFarmasiCeklis(const QString &norec, const QString &ProdukFk, const QString &view,
                                 const QString &user);
    void CetakLabelFarmasiOk(const QString &norec, const QString &view);
    void CetakLabelFarmasiCeklisOk(const QString &norec, const QString &ProdukFk, const QString &view,
                                   const QString &user);

private:
    void print(const QString &norec, PrescriptionLabelQuery::Lines lines, const ProductList &products);
};
