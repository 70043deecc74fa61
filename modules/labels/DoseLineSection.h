#pragma once

#include <QString>

class ReportDesigner;

// The dose-line event of the label layouts that print one (Cr_cetakLabelKecil,
// Cr_cetakLabelTelemedis, the recaps): every time their section Section10 is laid out,
// the text object txtDosis shows the dose line of the row being printed, read from a
// usage-instruction field and the field satuanstandar. It depends on nothing but that
// row, so a layout that runs twice prints the same lines.
namespace DoseLineSection {

void Section10_Format(const ReportDesigner &report, const QString &usageField);
// Registers Section10_Format on the report's Section10, reading usageField.
void attach(ReportDesigner &report, const QString &usageField = QStringLiteral("aturanpakai"));

} // namespace DoseLineSection
