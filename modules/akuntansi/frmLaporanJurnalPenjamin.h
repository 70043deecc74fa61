#pragma once

#include "modules/akuntansi/JournalWindow.h"

// The guarantor journal (crLaporanJurnalPenjamin2): a line per registration day with the
// revenue of the companies and the national insurer, the discounts and the total.
class frmLaporanJurnalPenjamin : public JournalWindow {
    Q_OBJECT
public:
    // idKasir is accepted and not used.
    void CetakLaporanJurnal(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                            const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                            const QString &view);
};
