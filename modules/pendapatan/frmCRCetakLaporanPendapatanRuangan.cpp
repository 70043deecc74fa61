#include "modules/pendapatan/frmCRCetakLaporanPendapatanRuangan.h"

namespace {

const QString PrintKey = QStringLiteral("LaporanPendapatanRuangan");

} // namespace

frmCRCetakLaporanPendapatanRuangan::frmCRCetakLaporanPendapatanRuangan() : UnitRevenueWindow(PrintKey) {}

void frmCRCetakLaporanPendapatanRuangan::CetakLaporanPendapatanRuangan(
    const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &strIdKelompokPasien,
    const QString &strIdPegawai, const QString &view)
{
    print({QStringLiteral("crLaporanPendapatanRuangan"), PrintKey, false}, tglAwal, tglAkhir, strIdRuangan,
          strIdKelompokPasien, strIdPegawai, view);
}
