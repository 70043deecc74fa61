#pragma once

#include "modules/akuntansi/JournalWindow.h"
#include "modules/akuntansi/NonCashJournalQuery.h"

// The non-cash journal's detail: per day and registration, the guarantors' shares in their
// payer columns, the discounts and (inpatient care, crLaporanJurnalBalikDetailInap) the
// deposits. Its print and option buttons act on the definition it shows.
class frmLaporanJurnalBalikDetail : public JournalWindow {
    Q_OBJECT
public:
    // idKasir and idDepartemen are accepted and not used.
    void CetakLaporanJurnalBalikDetail(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                       const QString &idDepartemen, const QString &idRuangan,
                                       const QString &namaPrinted, const QString &view);
    void CetakLaporanJurnalBalikDetailInap(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                           const QString &idDepartemen, const QString &idRuangan,
                                           const QString &namaPrinted, const QString &view);

private:
    void print(NonCashJournalQuery::Care care, const QString &tglAwal, const QString &tglAkhir,
               const QString &idRuangan, const QString &namaPrinted, const QString &view);
};
