#pragma once

#include "modules/akuntansi/RevenueJournalWindow.h"

// The daily revenue journal's detail: the same services under their patients, with the
// service's name, price and quantity.
class frmLaporanJurnalDetail : public RevenueJournalWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used; tglAkhir bounds the period and is printed nowhere.
    void CetakLaporanJurnal(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                            const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                            const QString &view);
    void CetakLaporanJurnalInap(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                                const QString &view);
};
