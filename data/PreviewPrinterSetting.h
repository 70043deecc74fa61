#pragma once

#include <QString>

// The printer the operator last printed to from a preview of the registration
// documents or of the pharmacy queue ticket: one per-user value shared by both,
// application "KOVAL", section "SettingPrinter", key "cboPrinter".
namespace PreviewPrinterSetting {

// "" when never stored.
QString read();
void write(const QString &printerName);

} // namespace PreviewPrinterSetting
