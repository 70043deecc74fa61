/*
 * Hands the inherited print a document description with a ksm field and a callable that has
 * staffGroups build the query, so that this member holds only what sets the report apart.
 */
#include "modules/laporanpelayanan/frmLaporanPendapatanInapKsm.h"

#include "modules/laporanpelayanan/InpatientRevenueQuery.h"

void frmLaporanPendapatanInapKsm::CetakLaporanPendapatan(const QString & /*idKasir*/, const QString &tglAwal,
                                                         const QString &tglAkhir, const QString &idDepartemen,
                                                         const QString &idRuangan, const QString &idKelompok,
                                                         const QString &idKsm, const QString &namaPrinted,
                                                         const QString &view)
{
    // The field list has ksm between jenisproduk and kelompokpasien; a field added here needs a
    // column the query delivers.
    const Document document{QStringLiteral("crLaporanPendapatanInapKsm"),
                            {QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN"),
                             QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT INAP"),
                             QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT JALAN"), std::nullopt},
                            {QStringLiteral("namaruangan"), QStringLiteral("namaproduk"), QStringLiteral("hargajual"),
                             QStringLiteral("jumlah"), QStringLiteral("jenisproduk"), QStringLiteral("ksm"),
                             QStringLiteral("kelompokpasien"), QStringLiteral("pendapatan")}};
    // idKsm goes only into the query. print gets the dates and department a second time, apart
    // from the callable, and nothing tells it which staff group was asked for.
    print(
        document,
        [&] {
            return InpatientRevenueQuery::staffGroups(tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok, idKsm);
        },
        tglAwal, tglAkhir, idDepartemen, namaPrinted, view);
}
