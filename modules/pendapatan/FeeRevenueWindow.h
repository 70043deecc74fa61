#pragma once

#include "printing/shell/ReportWindow.h"

// The revenue lists of the medical fee (price component 35) of the services of a period's
// registrations, for the registrations of one set of hours: a line per component row with
// the visit's room and doctor, the patient, the amount by kind and the marks of payment,
// payer, bill and receipt, grouped by doctor.
class FeeRevenueWindow : public ReportWindow {
    Q_OBJECT
protected:
    FeeRevenueWindow();

    // hours: the condition on the registration time `pd.tglregistrasi` of the set listed.
    void print(const QString &definition, const QString &hours, const QString &tglAwal, const QString &tglAkhir,
               const QString &idRuangan, const QString &idDokter, const QString &namaPrinted, const QString &view);
};
