#pragma once

#include "printing/shell/ReportWindow.h"

// Revenue by doctor: the services rendered at the visits of a period's registrations, a
// line per service row with the visit's room and doctor, the patient, the amount by kind
// and the marks of payment, payer, bill and receipt, grouped by doctor; it ends with the
// takings summary of every patient group of the period.
class frmLaporanPendapatanPerDokter : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanPendapatanPerDokter();

    // idKasir is taken and not used.
    void CetakLaporanPendapatanPerDokter(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                         const QString &idRuangan, const QString &idDokter,
                                         const QString &idKelompok, const QString &namaPrinted,
                                         const QString &view);
};
