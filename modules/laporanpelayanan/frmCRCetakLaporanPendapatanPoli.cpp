#include "modules/laporanpelayanan/frmCRCetakLaporanPendapatanPoli.h"

void frmCRCetakLaporanPendapatanPoli::CetakLaporanPendapatanPoli(
    const QString &tglAwal, const QString &tglAkhir, const QString &strIdDepartemen, const QString &strIdRuangan,
    const QString &strIdKelompokPasien, const QString &strIdDokter, const QString &strIdPegawai, const QString &view)
{
    // Outpatient care here is the clinics with the laboratory and the other supporting units.
    const Kind detail{QStringLiteral("crLaporanPendapatanPoli"), QStringLiteral("dp.id IN (3, 18, 24, 27, 28)"), true};
    print(detail, tglAwal, tglAkhir, strIdDepartemen, strIdRuangan, strIdKelompokPasien, strIdDokter, strIdPegawai,
          view);
}
