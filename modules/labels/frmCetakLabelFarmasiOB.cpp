/*
 * Prints the labels of a sale's lines from SaleLabelQuery, on either the normal or the small
 * layout. Only the small one adds a dose line, and it prints through printAnyLabels, which is
 * handed the report, instead of printLabels.
 */
#include "modules/labels/frmCetakLabelFarmasiOB.h"

#include "modules/labels/DoseLineSection.h"
#include "modules/labels/SaleLabelQuery.h"

void frmCetakLabelFarmasiOB::CetakLabelFarmasiOB(const QString &norec, const QString &)
{
    labelReport(QStringLiteral("Cr_cetakLabelFarmasi"), SaleLabelQuery::normal(norec), entryFields());
    printLabels();
}

void frmCetakLabelFarmasiOB::CetakLabelFarmasiOBKecil(const QString &norec, const QString &)
{
    // The entry "aturanpakai2=aturanpakai" gives a second field object the same column, so one
    // usage instruction fills both fields.
    ReportDesigner &report =
        labelReport(QStringLiteral("Cr_cetakLabelKecil"), SaleLabelQuery::small(norec),
                    entryFields() << QStringLiteral("aturanpakai") << QStringLiteral("nocm") << QStringLiteral("jumlah")
                                  << QStringLiteral("aturanpakai2=aturanpakai") << QStringLiteral("satuanstandar")
                                  << slotFields());
    DoseLineSection::attach(report);
    printAnyLabels(report);
}
