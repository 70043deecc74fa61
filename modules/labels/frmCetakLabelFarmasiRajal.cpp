/*
 * Builds the outpatient recap from RecapLabelQuery, attaches the dose line to the resulting report
 * and prints it through printAnyLabels. The steps depend on that order, because the dose line and
 * the printing both work on the report labelReport returns.
 */
#include "modules/labels/frmCetakLabelFarmasiRajal.h"

#include "modules/labels/DoseLineSection.h"
#include "modules/labels/RecapLabelQuery.h"

void frmCetakLabelFarmasiRajal::CetakLabelFarmasiRekapRajal(const QString &norec, const QString &)
{
    ReportDesigner &report =
        labelReport(QStringLiteral("Cr_cetakLabelRekapKecil"), RecapLabelQuery::outpatient(norec),
                    prescriptionFields() << QStringLiteral("aturanpakai2=aturanpakai")
                                         << QStringLiteral("satuanstandar") << slotFields()
                                         << QStringLiteral("keteranganpakai"));
    DoseLineSection::attach(report);
    printAnyLabels(report);
}
