/*
 * Prepares the per-patient revenue detail by pairing a Document with a function that builds the
 * detail query, and hands both to the inherited print. Registration numbers, room and class reach
 * only the query, while the period and department go to print as well.
 */
#include "modules/laporanpelayanan/frmCrRincianPendapatanHarianPerKelas.h"

#include "modules/laporanpelayanan/InpatientRevenueQuery.h"

void frmCrRincianPendapatanHarianPerKelas::CetakLaporanPendapatan(const QString & /*idKasir*/, const QString &tglAwal,
                                                                  const QString &tglAkhir, const QString &strNoReg,
                                                                  const QString &idDepartemen, const QString &idRuangan,
                                                                  const QString &idKelas, const QString &namaPrinted,
                                                                  const QString &view)
{
    // The members go by position. The fourth heading is empty here, std::nullopt, where the recap
    // gives a text. The definition name is a lookup key and has to keep its exact spelling.
    const Document document{QStringLiteral("crRncianPendapatanHarianPerkelas"),
                            {QStringLiteral("RINCIAN PENDAPATAN HARIAN PER KELAS"),
                             QStringLiteral("RINCIAN PENDAPATAN HARIAN PER KELAS RAWAT INAP"),
                             QStringLiteral("RINCIAN PENDAPATAN HARIAN PER KELAS RAWAT JALAN"), std::nullopt},
                            {QStringLiteral("namaruangan"), QStringLiteral("nocm"), QStringLiteral("noregistrasi"),
                             QStringLiteral("namakamar"), QStringLiteral("namapasien"), QStringLiteral("VolAkomodasi"),
                             QStringLiteral("Akomodasi"), QStringLiteral("VolVisit"), QStringLiteral("Visit"),
                             QStringLiteral("VolKonsultasi"), QStringLiteral("Konsultasi"),
                             QStringLiteral("VolTindakan"), QStringLiteral("Tindakan"), QStringLiteral("VolSewaAlat"),
                             QStringLiteral("SewaAlat"), QStringLiteral("hargadiscount")}};
    // The query is built when print calls the lambda. It captures the parameters by reference, so
    // it must not be kept beyond this call.
    print(
        document,
        [&] { return InpatientRevenueQuery::detail(tglAwal, tglAkhir, strNoReg, idDepartemen, idRuangan, idKelas); },
        tglAwal, tglAkhir, idDepartemen, namaPrinted, view);
}
