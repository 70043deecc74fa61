/*
 * Fills in the dose text at layout time: attach registers a handler on the section, and each run
 * reads the current field values and passes them to DoseLine.
 */
#include "modules/labels/DoseLineSection.h"

#include "modules/labels/DoseLine.h"
#include "printing/engine/ReportDesigner.h"

void DoseLineSection::Section10_Format(const ReportDesigner &report, const QString &usageField)
{
    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtDosis"))
        .SetText(DoseLine::of(objects.Item(usageField).Value(),
                              objects.Item(QStringLiteral("satuanstandar")).Value()));
}

void DoseLineSection::attach(ReportDesigner &report, const QString &usageField)
{
    // usageField is captured by copy because the handler outlives this call; the report is
    // captured by reference and must outlive the handler.
    report.Sections().Item(QStringLiteral("Section10")).onFormat([&report, usageField] {
        Section10_Format(report, usageField);
    });
}
