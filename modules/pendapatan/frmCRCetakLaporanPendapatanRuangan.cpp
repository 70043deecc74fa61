/*
 * Supplies the report definition, the printer key and the choice of no split by registration;
 * UnitRevenueWindow::print does the rest.
 */
#include "modules/pendapatan/frmCRCetakLaporanPendapatanRuangan.h"

namespace {

const QString PendapatanRuanganPrintKey = QStringLiteral("LaporanPendapatanRuangan");

} // namespace

frmCRCetakLaporanPendapatanRuangan::frmCRCetakLaporanPendapatanRuangan() : UnitRevenueWindow(PendapatanRuanganPrintKey) {}

void frmCRCetakLaporanPendapatanRuangan::CetakLaporanPendapatanRuangan(
    const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &strIdKelompokPasien,
    const QString &strIdPegawai, const QString &view)
{
    // The key is the same constant the constructor hands to the base, so loading and printing
    // agree.
    print({QStringLiteral("crLaporanPendapatanRuangan"), PendapatanRuanganPrintKey, false}, tglAwal, tglAkhir, strIdRuangan,
          strIdKelompokPasien, strIdPegawai, view);
}
