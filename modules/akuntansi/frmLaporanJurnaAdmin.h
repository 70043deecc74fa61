#pragma once

#include "modules/akuntansi/RevenueJournalWindow.h"

// The administration-fee journal's recap (the window's name so spelled): the inpatient
// registrations' administration fees under the account their last room maps them to.
class frmLaporanJurnaAdmin : public RevenueJournalWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used; tglAkhir bounds the period and is printed nowhere.
    void CetakLaporanJurnalInap(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                                const QString &view);
};
