/*
 * Prints the fee revenue list of registrations made off hours: it hands the inherited print a
 * report definition and an SQL condition on the registration time, together with the caller's
 * dates, filters and view.
 */
#include "modules/pendapatan/frmCRLaporanPendapatanFFS.h"

#include "modules/pendapatan/RegistrationHours.h"

void frmCRLaporanPendapatanFFS::CetakLaporanPendapatan(const QString &, const QString &tglAwal,
                                                          const QString &tglAkhir, const QString &idRuangan,
                                                          const QString &idDokter, const QString &namaPrinted,
                                                          const QString &view)
{
    print(QStringLiteral("crLaporanPendapatanFFS"), RegistrationHours::offHours(QStringLiteral("pd.tglregistrasi")), tglAwal,
          tglAkhir, idRuangan, idDokter, namaPrinted, view);
}
