/*
 * Selects the form without patient fields of the shared room and staff revenue report.
 */
#include "modules/laporanpelayanan/frmCetakRekapPendapatanRuangan.h"

void frmCetakRekapPendapatanRuangan::CetakRekapPendapatanRuangan(const QString &ID, const QString &tglAwal,
                                                                 const QString &tglAkhir, const QString &strIdDepartemen,
                                                                 const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                                                 const QString &strIdDokter)
{
    // The false leaves pasien out of the query and the patient's fields unbound; the rows still
    // come one per registration, ready to be totalled.
    showRevenue({QStringLiteral("crCetakRekapPendapatanRuangan"), false}, ID, tglAwal, tglAkhir, strIdDepartemen,
                strIdRuangan, strIdKelompokPasien, strIdDokter);
}
