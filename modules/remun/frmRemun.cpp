#include "modules/remun/frmRemun.h"

#include "data/MemberCall.h"
#include "modules/remun/frmLaporanDaftarRemunerasiPegawai.h"
#include "modules/remun/frmLaporanDetailRemunerasi.h"
#include "modules/remun/frmLaporanRekapRemunerasi.h"
#include "modules/remun/frmLaporanRemunerasi.h"

namespace {

using Row = EndpointDispatcher::Row;

Row remunRow(const char *key, const char *status, MemberCall call)
{
    return Row{QString::fromLatin1(key), QString::fromLatin1(status), std::nullopt, {KeyCall(std::move(call))}};
}

QList<Row> remunRows()
{
    const char *const Remunerasi = "Cetak Laporan Remunerasi!!";
    return {
        remunRow("cetak-laporan-remunerasi", Remunerasi,
            PRINT_MEMBER(frmLaporanRemunerasi, CetakLaporan)(1, 2, 3, 4, 5)),
        remunRow("cetak-laporan-detail-remunerasi", "Cetak Laporan Detail Remunerasi!!",
            PRINT_MEMBER(frmLaporanDetailRemunerasi, CetakLaporan)(0, 1, 2, 3, 4, 5, 6)),
        remunRow("cetak-laporan-rekap-remunerasi", "Cetak Laporan Rekap Remunerasi!!",
            PRINT_MEMBER(frmLaporanRekapRemunerasi, CetakLaporan)(0, 1, 2, 3, 4, 5)),
        remunRow("cetak-laporan-detail-remunerasi-dokter", "Cetak Laporan Detail Remunerasi Dokter!!",
            PRINT_MEMBER(frmLaporanDetailRemunerasi, CetakLaporanDetailDokter)(0, 1, 2, 3, 4, 5, 6, 7)),
        remunRow("cetak-laporan-detail-remunerasi-paramedis", "Cetak Laporan Detail Remunerasi Paramedis!!",
            PRINT_MEMBER(frmLaporanDetailRemunerasi, CetakLaporanDetailParamedis)(0, 1, 2, 3, 4, 5, 6)),
        remunRow("cetak-laporan-remunerasi-pegawai", Remunerasi,
            PRINT_MEMBER(frmLaporanDaftarRemunerasiPegawai, CetakLaporan)(1, 2, 3, 4, 5, 6, 7, 8, 9)),
    };
}

} // namespace

const EndpointDispatcher &frmRemun::endpoint()
{
    static const EndpointDispatcher remun(QStringLiteral("Remun"), remunRows());
    return remun;
}

QByteArray frmRemun::Remun(const QString &QueryText)
{
    return endpoint().dispatch(QueryText);
}
