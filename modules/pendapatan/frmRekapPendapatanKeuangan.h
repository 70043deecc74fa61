#pragma once

#include "printing/shell/ReportWindow.h"

// The finance revenue recap: the service lines of a period's registrations, each with the
// registration under the self-paying or a guaranteed payer class, its net revenue split
// the same way and its medical and paramedic fees, grouped by doctor. Any failure ends it
// without a message (standard error says what failed).
class frmRekapPendapatanKeuangan : public ReportWindow {
    Q_OBJECT
public:
    frmRekapPendapatanKeuangan();

    // idKasir is taken and not used.
    void CetakRekapPendapatanKeuangan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                      const QString &idRuangan, const QString &idKelompok, const QString &NamaKasir,
                                      const QString &view);
};
