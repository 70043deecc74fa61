#pragma once

#include "printing/shell/ReportWindow.h"

// The administration and stamp-duty charges of a period: every service line of the
// administration and stamp-duty product type with the patient, the registration, the room,
// the product and its price, by room. Always a preview; the window's print button prints it
// on the printer chosen in its list.
class frmCRLaporanPendapatanAdminMaterai : public ReportWindow {
    Q_OBJECT
public:
    frmCRLaporanPendapatanAdminMaterai();

    // kpid, idDokter, tglLibur and kdRuangan are the cashier's filters of its other
    // reports; this list reads none of them.
    void CetakLaporan(const QString &kpid, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                      const QString &idDokter, const QString &tglLibur, const QString &kdRuangan);
};
