#pragma once

#include "modules/pendapatan/FeeReceiptWindow.h"

// The in-hours receipt list: the medical fee of the bills of registrations in office
// hours, a line per bill and visit.
class frmCRLaporanPenerimaanRemun : public FeeReceiptWindow {
    Q_OBJECT
public:
    void CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idRuangan, const QString &idDokter, const QString &NamaKasir,
                                const QString &view);
};
