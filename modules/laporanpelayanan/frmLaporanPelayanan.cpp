#include "modules/laporanpelayanan/frmLaporanPelayanan.h"

#include "data/EndpointDispatcher.h"
#include "modules/laporanpelayanan/frmCRCetakBukuRegisterPelayanan.h"

namespace {

using Row = EndpointDispatcher::Row;
using Values = QueryValues;

const EndpointDispatcher &dispatcher()
{
    static const EndpointDispatcher endpoint(
        QStringLiteral("laporanPelayanan"),
        {
            Row{QStringLiteral("cetak-BukuRegisterPelayanan"), QStringLiteral("Cetak Buku Register Pelayanan!!"), {},
                {[](const Values &v) {
                    ReportWindow::instance<frmCRCetakBukuRegisterPelayanan>().CetakBukuRegisterPelayanan(
                        v.at(1), v.at(2), v.at(3), v.at(4), v.at(5), v.at(6), v.at(7), v.at(8));
                }}},
            // No report exists for the radiology recap; the key is answered all the same.
            Row{QStringLiteral("cetak-rekapRadiologi"), QStringLiteral("Cetak Laporan Rekap Pemeriksaan"), {}, {}},
        });
    return endpoint;
}

} // namespace

QByteArray frmLaporanPelayanan::laporanPelayanan(const QString &QueryText)
{
    return dispatcher().dispatch(QueryText);
}
