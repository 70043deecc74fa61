/*
 * Ties the remuneration request keys to the print members of the report windows and passes each
 * request to that table. A row joins a key, the status text for its answer, the member to call and
 * the request positions that supply the member's arguments. The table is built once and then
 * shared, so Remun itself keeps no state.
 */
#include "modules/remun/frmRemun.h"

#include "data/MemberCall.h"
#include "modules/remun/frmLaporanDaftarRemunerasiPegawai.h"
#include "modules/remun/frmLaporanDetailRemunerasi.h"
#include "modules/remun/frmLaporanRekapRemunerasi.h"
#include "modules/remun/frmLaporanRemunerasi.h"

namespace {

using Row = EndpointDispatcher::Row;

// Leaves the optional third field empty, which is how these answers go without an author tag. The
// call is taken by value and moved into the row.
Row remunRow(const char *key, const char *status, MemberCall call)
{
    return Row{QString::fromLatin1(key), QString::fromLatin1(status), std::nullopt, {KeyCall(std::move(call))}};
}

QList<Row> remunRows()
{
    const char *const Remunerasi = "Cetak Laporan Remunerasi!!";
    // The numbers are pair positions in the order of the member's parameters, with 0 for the key's
    // own pair. In "cetak-laporan-remunerasi=&r=&d=&c=&p=&view=false", pairs 1 to 4 become room,
    // department, closing number and staff id, and pair 5 the view. Reordering a member's
    // parameters therefore means reordering its numbers.
    return {
        remunRow("cetak-laporan-remunerasi", Remunerasi,
            PRINT_MEMBER(frmLaporanRemunerasi, CetakLaporan)(1, 2, 3, 4, 5))
            .withDemo({"cetak-laporan-remunerasi=&r=&d=&c=&p=&view=false"}, "Billing"),
        remunRow("cetak-laporan-detail-remunerasi", "Cetak Laporan Detail Remunerasi!!",
            PRINT_MEMBER(frmLaporanDetailRemunerasi, CetakLaporan)(0, 1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-laporan-detail-remunerasi=Dewi+Lestari&a={yesterday}&b={today}+23:59&d=&r=&s=&view=false"}, "Billing"),
        remunRow("cetak-laporan-rekap-remunerasi", "Cetak Laporan Rekap Remunerasi!!",
            PRINT_MEMBER(frmLaporanRekapRemunerasi, CetakLaporan)(0, 1, 2, 3, 4, 5))
            .withDemo({"cetak-laporan-rekap-remunerasi=Dewi+Lestari&a={yesterday}&b={today}+23:59&d=&s=&view=false"}, "LaporanRekapRemun"),
        remunRow("cetak-laporan-detail-remunerasi-dokter", "Cetak Laporan Detail Remunerasi Dokter!!",
            PRINT_MEMBER(frmLaporanDetailRemunerasi, CetakLaporanDetailDokter)(0, 1, 2, 3, 4, 5, 6, 7))
            .withDemo({"cetak-laporan-detail-remunerasi-dokter=Dewi+Lestari&a={yesterday}&b={today}+23:59&d=&r=&p=11&s=&view=false"}, "Billing"),
        remunRow("cetak-laporan-detail-remunerasi-paramedis", "Cetak Laporan Detail Remunerasi Paramedis!!",
            PRINT_MEMBER(frmLaporanDetailRemunerasi, CetakLaporanDetailParamedis)(0, 1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-laporan-detail-remunerasi-paramedis=Dewi+Lestari&a={yesterday}&b={today}+23:59&d=&r=&s=&view=false"}, "Billing"),
        remunRow("cetak-laporan-remunerasi-pegawai", Remunerasi,
            PRINT_MEMBER(frmLaporanDaftarRemunerasiPegawai, CetakLaporan)(1, 2, 3, 4, 5, 6, 7, 8, 9))
            .withDemo({"cetak-laporan-remunerasi-pegawai=&a={yesterday}&b={today}+23:59&r=&p=&k=&c=&n=&u=Dewi+Lestari&view=false"}, "Billing"),
    };
}

} // namespace

const EndpointDispatcher &frmRemun::endpoint()
{
    // A function-local static is built on the first call, and C++ makes that safe when several
    // threads arrive together.
    static const EndpointDispatcher remun(QStringLiteral("Remun"), remunRows());
    return remun;
}

QByteArray frmRemun::Remun(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
