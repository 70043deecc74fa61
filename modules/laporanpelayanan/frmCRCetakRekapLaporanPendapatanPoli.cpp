/*
 * Runs the shared polyclinic revenue query with the recap's definition and department rule.
 */
#include "modules/laporanpelayanan/frmCRCetakRekapLaporanPendapatanPoli.h"

void frmCRCetakRekapLaporanPendapatanPoli::CetakLaporanPendapatanPoli(
    const QString &tglAwal, const QString &tglAkhir, const QString &strIdDepartemen, const QString &strIdRuangan,
    const QString &strIdKelompokPasien, const QString &strIdDokter, const QString &strIdPegawai, const QString &view)
{
    // Outpatient care here is everything but the wards.
    const Kind recap{QStringLiteral("crRekapLaporanPendapatanPoli"), QStringLiteral("dp.id <> 16"), false};
    // With department value 18, a service in department 3 counts and one in 16 does not. The
    // Kind's false leaves the age and doctor fields unbound.
    print(recap, tglAwal, tglAkhir, strIdDepartemen, strIdRuangan, strIdKelompokPasien, strIdDokter, strIdPegawai,
          view);
}
