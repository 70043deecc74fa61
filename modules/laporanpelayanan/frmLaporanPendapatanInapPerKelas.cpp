/*
 * Pairs a layout that has a namakelas field with the query volumeListPerClass builds, and passes
 * both to the inherited print, which works from the description and calls back for the query.
 */
#include "modules/laporanpelayanan/frmLaporanPendapatanInapPerKelas.h"

#include "modules/laporanpelayanan/InpatientRevenueQuery.h"

void frmLaporanPendapatanInapPerKelas::CetakLaporanPendapatan(const QString & /*idKasir*/, const QString &tglAwal,
                                                              const QString &tglAkhir, const QString &idDepartemen,
                                                              const QString &idRuangan, const QString &idKelompok,
                                                              const QString &kelasfk, const QString &namaPrinted,
                                                              const QString &view)
{
    // The layout name, the titles and the field list travel together in this one local object,
    // which lasts until the member returns.
    const Document document{QStringLiteral("crLaporanPendapatanInapPerKelas"),
                            {QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN PER KELAS"),
                             QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT INAP PER KELAS"),
                             QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT JALAN"), std::nullopt},
                            {QStringLiteral("namaruangan"), QStringLiteral("namaproduk"), QStringLiteral("hargajual"),
                             QStringLiteral("jumlah"), QStringLiteral("jenisproduk"), QStringLiteral("namakelas"),
                             QStringLiteral("kelompokpasien"), QStringLiteral("pendapatan")}};
    // Everything is captured by reference, kelasfk included, so the callable may run only while
    // this call is active. The class narrows the query alone: print receives the period,
    // department, printed name and view, but not the class.
    print(
        document,
        [&] {
            return InpatientRevenueQuery::volumeListPerClass(tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok,
                                                             kelasfk);
        },
        tglAwal, tglAkhir, idDepartemen, namaPrinted, view);
}
