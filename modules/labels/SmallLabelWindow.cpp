/*
 * Prints the plain small labels in a fixed order: query, report with bound fields, dose lines,
 * then the print step, which comes last because it also unloads the window.
 */
#include "modules/labels/SmallLabelWindow.h"

#include "modules/labels/DoseLineSection.h"
#include "modules/labels/PrescriptionLabelQuery.h"
#include "modules/labels/ProductList.h"

void SmallLabelWindow::printPrescription(const QString &definition, const QString &norec)
{
    // An empty record number throws here, before a report is made. The empty ProductList adds no
    // filter.
    const LabelQuery query =
        PrescriptionLabelQuery::small(norec, PrescriptionLabelQuery::Small::Plain, ProductList());
    // "aturanpakai2=aturanpakai" shows the usage column in a second field.
    ReportDesigner &report =
        labelReport(definition, query,
                    prescriptionFields() << QStringLiteral("aturanpakai2=aturanpakai") << QStringLiteral("satuanstandar")
                                    << slotFields() << QStringLiteral("keteranganpakai"));
    // The plain label leaves the quantity after "Jml :" empty; the checklist label prints it.
    leaveFieldsUnbound(report, {QStringLiteral("jumlah")});
    DoseLineSection::attach(report);
    printAnyLabels(report);
}
