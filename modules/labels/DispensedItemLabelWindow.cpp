#include "modules/labels/DispensedItemLabelWindow.h"

#include "modules/labels/LabelSql.h"

namespace {

// Items by prescription number, then by their own record key, so a reprint comes out in
// the same order.
const QString ItemQuery = QStringLiteral(
    "SELECT ps.namapasien, ps.nocm, ps.tgllahir, ru.namaruangan, sr.tglresep, pr.namaproduk"
    " FROM pelayananpasien_t pp"
    " INNER JOIN strukresep_t sr ON sr.norec = pp.strukresepfk"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " WHERE sr.norec = ?"
    " ORDER BY sr.noresep, pp.norec");

} // namespace

DispensedItemLabelWindow::DispensedItemLabelWindow() : ReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void DispensedItemLabelWindow::printItems(const QString &definition, PrescriptionDate date, const QString &norec,
                                          const QString &view)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("prescription"));
    ReportDesigner &report = newReport(definition);
    bindCommand(report, ItemQuery, {norec});
    if (date == PrescriptionDate::Shown)
        bindFields(report, {QStringLiteral("tglresep")});
    // The fields the three layouts share come from one part, their names prefixed "Item".
    const auto objects = report.ReportObjects();
    for (const QString &column : {QStringLiteral("nocm"), QStringLiteral("namapasien"), QStringLiteral("tgllahir"),
                                 QStringLiteral("namaproduk"), QStringLiteral("namaruangan")})
        objects.Item(QStringLiteral("Item") + column).SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(column));
    printOrPreview(view, QStringLiteral("LabelFarmasi"));
}
