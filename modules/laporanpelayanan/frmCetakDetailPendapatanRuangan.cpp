/*
 * Selects the per-patient form of the shared room and staff revenue report.
 */
#include "modules/laporanpelayanan/frmCetakDetailPendapatanRuangan.h"

void frmCetakDetailPendapatanRuangan::CetakDetailPendapatanRuangan(const QString &ID, const QString &tglAwal,
                                                                   const QString &tglAkhir, const QString &strIdDepartemen,
                                                                   const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                                                   const QString &strIdDokter)
{
    // The true adds the pasien column to the query and binds the registration date, patient and
    // patient group; both effects hang on this one flag.
    showRevenue({QStringLiteral("crCetakDetailPendapatanRuangan"), true}, ID, tglAwal, tglAkhir, strIdDepartemen,
                strIdRuangan, strIdKelompokPasien, strIdDokter);
}
