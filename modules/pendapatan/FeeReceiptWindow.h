#pragma once

#include "modules/pendapatan/BillVisitLines.h"
#include "printing/shell/ReportWindow.h"

// The receipt lists of the medical fee (price component 35) of the bills closed in a
// period, for the registrations of one set of hours: a line per bill or registration and
// visit with the cashier, the visit's room and doctor, the patient, the amounts by kind and
// the payment marks, grouped by cashier.
class FeeReceiptWindow : public ReportWindow {
    Q_OBJECT
protected:
    FeeReceiptWindow();

    struct List {
        QString definition;
        QString hours;  // the condition on the registration time `pd.tglregistrasi`
        BillVisitLines::Line line;
        QString periodEnd;  // what the period text ends with
    };
    void print(const List &list, const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
               const QString &idRuangan, const QString &idDokter, const QString &NamaKasir, const QString &view);
};
