#pragma once

class ReportDesigner;

// The dose-line event of the small label layouts (Cr_cetakLabelKecil,
// Cr_cetakLabelTelemedis): every time their section Section10 is laid out, the text
// object txtDosis shows the dose line of the row being printed, read from the fields
// aturanpakai and satuanstandar. It depends on nothing but that row, so a layout that
// runs twice prints the same lines.
namespace DoseLineSection {

void Section10_Format(const ReportDesigner &report);
// Registers Section10_Format on the report's Section10.
void attach(ReportDesigner &report);

} // namespace DoseLineSection
