/*
 * Hands out the build comment and registers a handler that writes it into a report's text object;
 * the handler refers to the report, which must outlive it.
 */
#include "printing/compose/BuildTag.h"

#include "BuildInfo.h"
#include "printing/engine/ReportDesigner.h"

QString BuildTag::text()
{
    return QStringLiteral(TOLVANE_BUILD_COMMENT);
}

void BuildTag::onFormat(ReportDesigner &report, const QString &section, const QString &object)
{
    report.Sections().Item(section).onFormat(
        [&report, object] { report.ReportObjects().Item(object).SetText(text()); });
}
