#pragma once

#include "modules/akuntansi/RevenueJournalWindow.h"

// The administration-fee journal's detail: the same fees under their patients.
class frmLaporanJurnalAdminDetail : public RevenueJournalWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used; tglAkhir bounds the period and is printed nowhere.
    void CetakLaporanJurnalInap(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                                const QString &view);
};
