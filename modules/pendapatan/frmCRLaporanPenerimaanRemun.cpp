/*
 * Prints the receipts list for registrations made in hours. It differs from the off-hours list in
 * its definition, in the condition on the registration time, in keeping a line per bill and visit,
 * and in adding nothing to the period text.
 */
#include "modules/pendapatan/frmCRLaporanPenerimaanRemun.h"

#include "modules/pendapatan/RegistrationHours.h"

void frmCRLaporanPenerimaanRemun::CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal,
                                                         const QString &tglAkhir, const QString &idRuangan,
                                                         const QString &idDokter, const QString &NamaKasir,
                                                         const QString &view)
{
    print({QStringLiteral("crLaporanPenerimaanRemun"), RegistrationHours::inHours(QStringLiteral("pd.tglregistrasi")),
           BillVisitLines::PerBillAndVisit, QString()},
          idKasir, tglAwal, tglAkhir, idRuangan, idDokter, NamaKasir, view);
}
