/*
 * Hands print the in-hours condition and a report definition of its own, along with the caller's
 * dates and filters. The registration time decides which rows belong here, not the time a service
 * was given.
 */
#include "modules/pendapatan/frmCRLaporanPendapatanRemun.h"

#include "modules/pendapatan/RegistrationHours.h"

void frmCRLaporanPendapatanRemun::CetakLaporanPendapatan(const QString &, const QString &tglAwal,
                                                          const QString &tglAkhir, const QString &idRuangan,
                                                          const QString &idDokter, const QString &namaPrinted,
                                                          const QString &view)
{
    print(QStringLiteral("crLaporanPendapatanRemun"), RegistrationHours::inHours(QStringLiteral("pd.tglregistrasi")), tglAwal,
          tglAkhir, idRuangan, idDokter, namaPrinted, view);
}
