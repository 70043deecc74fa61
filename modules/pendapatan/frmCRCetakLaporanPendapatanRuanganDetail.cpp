/*
 * Supplies the detail's report definition and printer key and asks for the split by registration;
 * UnitRevenueWindow::print does the rest.
 */
#include "modules/pendapatan/frmCRCetakLaporanPendapatanRuanganDetail.h"

namespace {

const QString PendapatanRuanganDetailPrintKey = QStringLiteral("LaporanPendapatanRuanganDetail");

} // namespace

frmCRCetakLaporanPendapatanRuanganDetail::frmCRCetakLaporanPendapatanRuanganDetail() : UnitRevenueWindow(PendapatanRuanganDetailPrintKey) {}

void frmCRCetakLaporanPendapatanRuanganDetail::CetakLaporanPendapatanRuanganDetail(
    const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &strIdKelompokPasien,
    const QString &strIdPegawai, const QString &view)
{
    // The true adds the registration, patient and payment status columns, which the base then
    // binds to this definition's fields.
    print({QStringLiteral("crLaporanPendapatanRuanganDetail"), PendapatanRuanganDetailPrintKey, true}, tglAwal, tglAkhir, strIdRuangan,
          strIdKelompokPasien, strIdPegawai, view);
}
