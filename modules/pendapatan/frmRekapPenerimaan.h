#pragma once

#include "printing/shell/ReportWindow.h"

// The receipt recap: the bills closed in a period, a line per bill and room and doctor
// of its registration's visits, with the cashier, whether the bill was paid in cash, by
// another method or by a guarantor, its takings that way and its medical and paramedic
// fees, grouped by doctor. Any failure shows the failure box and prints nothing.
class frmRekapPenerimaan : public ReportWindow {
    Q_OBJECT
public:
    frmRekapPenerimaan();

    void CetakRekapPenerimaan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                              const QString &idRuangan, const QString &idDokter, const QString &NamaKasir,
                              const QString &view);
};
