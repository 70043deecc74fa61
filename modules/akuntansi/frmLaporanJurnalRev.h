#pragma once

#include "modules/akuntansi/JournalWindow.h"

// The posted journal's summary (crLaporanJurnalRev): a line per account with
// its debit and credit.
class frmLaporanJurnalRev : public JournalWindow {
    Q_OBJECT
public:
    // tglAkhir is accepted and not used.
    void CetakLaporanJurnal(const QString &noJurnal, const QString &tglAwal, const QString &tglAkhir,
                            const QString &deskripsi, const QString &noPosted, const QString &namaPrinted,
                            const QString &view);
};
