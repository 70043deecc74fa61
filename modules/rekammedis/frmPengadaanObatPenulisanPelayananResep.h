#pragma once

#include "modules/rekammedis/ActivityWorkbook.h"

#include <QString>

// Form RL 3.13, medicines and prescriptions: the items of generic, formulary and other
// medicines received and in stock, and the items prescribed in outpatient, emergency and
// inpatient care. Exactly these eighteen cells and the header are written.
class frmPengadaanObatPenulisanPelayananResep : public ActivityWorkbook {
public:
    // tglAwal is the report year as the web application sends it.
    void Cetak(const QString &tglAwal);
};
