#pragma once

#include "printing/shell/ReportWindow.h"

// The revenue recap by doctor: a row per price component of every service of a period's
// registrations, grouped by doctor and room, counting each doctor's general and
// guarantor registrations and totalling the fees by product group and price component;
// three signers at the foot. It always shows the preview; its Cetak button prints.
class frmRekapPendapatan : public ReportWindow {
    Q_OBJECT
public:
    frmRekapPendapatan();

    // idKasir is taken and not used. PrintBy "1" has the head of the outpatient
    // installation sign third, anything else the head of the Ravazevi installation.
    void CetakRekapPendapatan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                              const QString &idDepartemen, const QString &idRuangan, const QString &idDokter,
                              const QString &PrintBy, const QString &idKelompok, const QString &NamaKasir);
};
