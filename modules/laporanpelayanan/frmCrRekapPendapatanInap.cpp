/*
 * Describes the recap as a Document and leaves the printing to the inherited print, which also
 * receives the function that builds the recap query.
 */
#include "modules/laporanpelayanan/frmCrRekapPendapatanInap.h"

#include "modules/laporanpelayanan/InpatientRevenueQuery.h"

void frmCrRekapPendapatanInap::CetakLaporanPendapatan(const QString & /*idKasir*/, const QString &tglAwal,
                                                      const QString &tglAkhir, const QString &idDepartemen,
                                                      const QString &idRuangan, const QString &namaPrinted,
                                                      const QString &view)
{
    // The members go by position: definition name, heading texts, then the fields to bind. The
    // last two headings are deliberately the same text, so neither can be dropped without shifting
    // the list.
    const Document document{
        QStringLiteral("crRekapPendapatanInap"),
        {QStringLiteral("REKAPITULASI PENDAPATAN"), QStringLiteral("REKAPITULASI PENDAPATAN RAWAT INAP"),
         QStringLiteral("REKAPITULASI PENDAPATAN RAWAT JALAN"), QStringLiteral("REKAPITULASI PENDAPATAN RAWAT JALAN")},
        {QStringLiteral("namaruangan"), QStringLiteral("VolAkomodasi"), QStringLiteral("Akomodasi"),
         QStringLiteral("VolVisit"), QStringLiteral("Visit"), QStringLiteral("VolKonsultasi"),
         QStringLiteral("Konsultasi"), QStringLiteral("VolTindakan"), QStringLiteral("Tindakan"),
         QStringLiteral("VolSewaAlat"), QStringLiteral("SewaAlat"), QStringLiteral("hargadiscount")}};
    // The lambda refers to this call's parameters instead of copying them, so it may only run
    // before this method returns.
    print(
        document, [&] { return InpatientRevenueQuery::recap(tglAwal, tglAkhir, idDepartemen, idRuangan); }, tglAwal,
        tglAkhir, idDepartemen, namaPrinted, view);
}
