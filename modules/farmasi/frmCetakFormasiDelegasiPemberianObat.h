#pragma once

#include "printing/shell/ReportWindow.h"

// The medication delegation form of a registration (crFormulirPendelegasianPemberianObat):
// the patient, the doctor in charge and the allergies, then every line of the
// registration's medication forms with its dose, route, date, the pharmacy employee, the
// nurse and the times of day it is given (marks "P", "S", "SR", "M"), by date and time.
// Printed on and previewed with the printer of "FRM-DelegasiPemberianObat".
class frmCetakFormasiDelegasiPemberianObat : public ReportWindow {
    Q_OBJECT
public:
    frmCetakFormasiDelegasiPemberianObat();

    void Cetak(const QString &Noregistrasi, const QString &view);
};
