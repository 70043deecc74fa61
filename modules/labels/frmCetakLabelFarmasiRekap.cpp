/*
 * Prints one recap layout either for a single intake slot or for a set of ticked products. Both
 * members query through RecapLabelQuery, bind the shared recapFields, fill in a text object and
 * attach the dose line to the second usage field before output. The slot recap takes its slot from
 * the request, while the checklist recap reads it from the first row the query returned.
 */
#include "modules/labels/frmCetakLabelFarmasiRekap.h"

#include "modules/labels/DoseLineSection.h"
#include "modules/labels/IntakeSlot.h"
#include "modules/labels/PharmacistLine.h"
#include "modules/labels/ProductList.h"
#include "modules/labels/RecapLabelQuery.h"
#include "text/Failure.h"

namespace {

const QString LabelFarmasiRekapDefinition = QStringLiteral("Cr_cetakLabelRekap");
const QString RecapPrinter = QStringLiteral("RekapLabelFarmasi");
// The recap's dose line reads its second usage-instruction field, which both members bind.
const QString DoseUsage = QStringLiteral("aturanpakai2");

// Both members append these, so a field added here must exist as a column in the slot query and in
// the checklist query.
QStringList recapFields()
{
    return {QStringLiteral("satuanstandar"), QStringLiteral("aturanpakai2=aturanpakai"),
            QStringLiteral("waktuminum"), QStringLiteral("keteranganpakai")};
}

} // namespace

void frmCetakLabelFarmasiRekap::CetakLabelFarmasi(const QString &norec, const QString &waktuMinum,
                                                  const QString &view)
{
    // The slot name is checked before anything is queried, so an unknown name ends the call with
    // no report set up.
    const auto slot = IntakeSlot::named(waktuMinum);
    if (!slot)
        throw Failure(QStringLiteral("no intake slot named \"%1\"").arg(waktuMinum), Failure::InvalidArgument);
    const LabelQuery query = RecapLabelQuery::slot(norec, *slot);
    const QString pharmacist = PharmacistLine::of(norec);
    ReportDesigner &report =
        labelReport(LabelFarmasiRekapDefinition, query, prescriptionFields() << recapFields() << QStringLiteral("waktu"));
    setTexts(report, {{QStringLiteral("txtApoteker"), pharmacist}});
    DoseLineSection::attach(report, DoseUsage);
    printOrPreview(view, RecapPrinter);
}

void frmCetakLabelFarmasiRekap::CetakLabelFarmasiRekapCeklis(const QString &norec, const QString &ProdukFk,
                                                             const QString &, const QString &)
{
    const LabelQuery query = RecapLabelQuery::checklist(norec, ProductList::fromProdukFk(ProdukFk));
    ReportDesigner &report =
        labelReport(LabelFarmasiRekapDefinition, query,
                    entryFields() << QStringLiteral("nocm") << QStringLiteral("notelepon") << QStringLiteral("alamat")
                                  << recapFields());
    const ReportRows &rows = report.Database().rows();
    // Stays unset when there are no rows, which lets checklistLine tell an empty report from a
    // first row whose slot text is empty.
    std::optional<QString> firstSlot;
    if (rows.rowCount() > 0)
        firstSlot = rows.value(0, rows.columnIndex(QStringLiteral("waktuminum"))).toString();
    setTexts(report, {{QStringLiteral("txtWaktuMinum"), IntakeSlot::checklistLine(firstSlot)}});
    DoseLineSection::attach(report, DoseUsage);
    printAndUnload(RecapPrinter);
}
