#pragma once

#include "modules/akuntansi/JournalWindow.h"
#include "modules/akuntansi/NonCashJournalQuery.h"

// The non-cash journal's summary (crLaporanJurnalBalik2): per day, the guarantors' shares,
// discounts and (inpatient care) deposits under their accounts.
class frmLaporanJurnalBalik : public JournalWindow {
    Q_OBJECT
public:
    // idKasir and idRuangan are accepted and not used; idDepartemen chooses the title alone.
    void CetakLaporanJurnalBalik(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                 const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                                 const QString &view);
    void CetakLaporanJurnalBalikInap(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                     const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                                     const QString &view);

private:
    void print(NonCashJournalQuery::Care care, const QString &tglAwal, const QString &tglAkhir,
               const QString &idDepartemen, const QString &namaPrinted, const QString &view);
};
