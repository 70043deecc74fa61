/*
 * Stores one printer name in the user's native settings; each call opens its own settings object,
 * so no value is cached here.
 */
#include "data/PreviewPrinterSetting.h"

#include <QSettings>

namespace {
const QString Key = QStringLiteral("SettingPrinter/cboPrinter");

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KOVAL"));
}
} // namespace

namespace PreviewPrinterSetting {

QString read()
{
    return store().value(Key).toString();
}

void write(const QString &printerName)
{
    store().setValue(Key, printerName);
}

} // namespace PreviewPrinterSetting
