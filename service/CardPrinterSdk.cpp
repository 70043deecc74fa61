/*
 * Clears whatever text the caller passes for either version, and joins the versions that are not
 * empty: a printer version "2.1" alone gives "Printer: 2.1; ".
 */
#include "service/CardPrinterSdk.h"

namespace CardPrinterSdk {

void GraphicsSdkVersion(QString &text)
{
    text.clear();
}

void PrinterSdkVersion(QString &text)
{
    text.clear();
}

QString tooltip(const QString &graphicsVersion, const QString &printerVersion)
{
    QString text;
    if (!graphicsVersion.isEmpty())
        text = QStringLiteral("Graphics: ") + graphicsVersion + QStringLiteral("; ");
    if (!printerVersion.isEmpty())
        text += QStringLiteral("Printer: ") + printerVersion + QStringLiteral("; ");
    return text;
}

} // namespace CardPrinterSdk
