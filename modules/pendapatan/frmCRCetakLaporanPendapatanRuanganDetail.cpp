#include "modules/pendapatan/frmCRCetakLaporanPendapatanRuanganDetail.h"

namespace {

const QString PrintKey = QStringLiteral("LaporanPendapatanRuanganDetail");

} // namespace

frmCRCetakLaporanPendapatanRuanganDetail::frmCRCetakLaporanPendapatanRuanganDetail() : UnitRevenueWindow(PrintKey) {}

void frmCRCetakLaporanPendapatanRuanganDetail::CetakLaporanPendapatanRuanganDetail(
    const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &strIdKelompokPasien,
    const QString &strIdPegawai, const QString &view)
{
    print({QStringLiteral("crLaporanPendapatanRuanganDetail"), PrintKey, true}, tglAwal, tglAkhir, strIdRuangan,
          strIdKelompokPasien, strIdPegawai, view);
}
