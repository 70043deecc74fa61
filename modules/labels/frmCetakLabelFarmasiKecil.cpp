/*
 * Prints the small label in two ways on one layout. The plain label leaves query and fields to the
 * inherited printPrescription, while the checklist label builds its own query from the ticked
 * products and binds its own fields.
 */
#include "modules/labels/frmCetakLabelFarmasiKecil.h"

#include "modules/labels/DoseLineSection.h"
#include "modules/labels/PrescriptionLabelQuery.h"
#include "modules/labels/ProductList.h"

namespace {

const QString Definition = QStringLiteral("Cr_cetakLabelKecil");

} // namespace

void frmCetakLabelFarmasiKecil::CetakLabelFarmasi(const QString &norec, const QString &)
{
    printPrescription(Definition, norec);
}

void frmCetakLabelFarmasiKecil::CetakLabelKecilCeklis(const QString &norec, const QString &ProdukFk, const QString &,
                                                      const QString &)
{
    // ProdukFk is turned into a product list here, so the query receives parsed products rather
    // than the request's raw text.
    const LabelQuery query = PrescriptionLabelQuery::small(norec, PrescriptionLabelQuery::Small::Checklist,
                                                           ProductList::fromProdukFk(ProdukFk));
    ReportDesigner &report =
        labelReport(Definition, query,
                    prescriptionFields() << QStringLiteral("satuanstandar") << QStringLiteral("jumlah") << slotFields());
    // The checklist label leaves the directions' note empty; the plain label prints it.
    leaveFieldsUnbound(report, {QStringLiteral("keteranganpakai")});
    // The dose line is attached to the report that labelReport returned, so it has to come after
    // that call and before printing.
    DoseLineSection::attach(report);
    printLabels();
}
