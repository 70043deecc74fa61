/*
 * Describes one report layout with its titles and fields, and leaves choosing the title, running
 * the query and printing to the inherited print, which gets the query as a callable.
 */
#include "modules/laporanpelayanan/frmLaporanPendapatanInap.h"

#include "modules/laporanpelayanan/InpatientRevenueQuery.h"

void frmLaporanPendapatanInap::CetakLaporanPendapatan(const QString & /*idKasir*/, const QString &tglAwal,
                                                      const QString &tglAkhir, const QString &idDepartemen,
                                                      const QString &idRuangan, const QString &idKelompok,
                                                      const QString &namaPrinted, const QString &view)
{
    // The fourth title slot is nullopt, so this document brings no text of its own for that case.
    const Document document{QStringLiteral("crLaporanPendapatanInap"),
                            {QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN"),
                             QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT INAP"),
                             QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT JALAN"), std::nullopt},
                            {QStringLiteral("namaruangan"), QStringLiteral("namaproduk"), QStringLiteral("hargajual"),
                             QStringLiteral("jumlah"), QStringLiteral("jenisproduk"), QStringLiteral("kelompokpasien"),
                             QStringLiteral("pendapatan")}};
    // The callable captures the parameters by reference, so it is valid only until this member
    // returns and must not be kept for later.
    print(
        document,
        [&] { return InpatientRevenueQuery::volumeList(tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok); },
        tglAwal, tglAkhir, idDepartemen, namaPrinted, view);
}
