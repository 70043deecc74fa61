#pragma once

#include "modules/akuntansi/RevenueJournalWindow.h"

// The daily revenue journal's recap: a line per service of the period with its registration,
// room, revenue account and amount, under its account.
class frmLaporanJurnalHarian : public RevenueJournalWindow {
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
