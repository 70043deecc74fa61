/*
 * Prints the receipts list for registrations made off hours by describing the report to the
 * inherited print: its definition, the condition on the registration time, the grouping of lines
 * per registration and the ending of the period text. The caller's values are passed on unchanged.
 */
#include "modules/pendapatan/frmCRLaporanPenerimaanFFS.h"

#include "modules/pendapatan/RegistrationHours.h"

void frmCRLaporanPenerimaanFFS::CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal,
                                                       const QString &tglAkhir, const QString &idRuangan,
                                                       const QString &idDokter, const QString &NamaKasir,
                                                       const QString &view)
{
    // The period text ends with " ' ", as the cashier's reports have always printed it.
    print({QStringLiteral("crLaporanPenerimaanFFS"), RegistrationHours::offHours(QStringLiteral("pd.tglregistrasi")),
           BillVisitLines::PerRegistration, QStringLiteral(" ' ")},
          idKasir, tglAwal, tglAkhir, idRuangan, idDokter, NamaKasir, view);
}
