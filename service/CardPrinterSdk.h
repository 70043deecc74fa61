#pragma once

#include <QString>

// The versions of the card printer's two SDK libraries, shown in the tray window's
// tooltip. The libraries exist only for Windows, so on this platform both probes find
// no library and give the empty text, which leaves the tooltip empty.
namespace CardPrinterSdk {

void GraphicsSdkVersion(QString &text);
void PrinterSdkVersion(QString &text);

// "Graphics: g; Printer: p; " with each part present only when its version is known.
QString tooltip(const QString &graphicsVersion, const QString &printerVersion);

} // namespace CardPrinterSdk
