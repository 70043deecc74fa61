#pragma once

#include "modules/akuntansi/JournalWindow.h"

// The posted journal's detail (crLaporanJurnalDetailRev): the transactions
// behind its lines, under their accounts, read from the source rows its journal
// number's kind names. A number of no known kind prints nothing and says so on
// standard error.
class frmLaporanJurnalDetailRev : public JournalWindow {
    Q_OBJECT
public:
    // tglAkhir and idRuangan are accepted and not used.
    void CetakLaporanJurnal(const QString &noJurnal, const QString &tglAwal, const QString &tglAkhir,
                            const QString &typeDetail, const QString &idRuangan, const QString &namaPrinted,
                            const QString &view);
};
