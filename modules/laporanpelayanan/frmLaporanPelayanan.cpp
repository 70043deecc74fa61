#include "modules/laporanpelayanan/frmLaporanPelayanan.h"

#include "data/EndpointDispatcher.h"
#include "data/MemberCall.h"
#include "modules/laporanpelayanan/frmCRCetakBukuRegisterPelayanan.h"

namespace {

using Row = EndpointDispatcher::Row;

const EndpointDispatcher &dispatcher()
{
    static const EndpointDispatcher endpoint(
        QStringLiteral("laporanPelayanan"),
        {
            Row{QStringLiteral("cetak-BukuRegisterPelayanan"), QStringLiteral("Cetak Buku Register Pelayanan!!"), {},
                {PRINT_MEMBER(frmCRCetakBukuRegisterPelayanan, CetakBukuRegisterPelayanan)(1, 2, 3, 4, 5, 6, 7, 8)}},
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
