/*
 * Reads a signer's name and number from the settings and writes them into two text objects of a
 * report, with "-" for an empty value.
 */
#include "modules/ffs/ConfiguredSigner.h"

#include "data/SignatureSetting.h"
#include "printing/engine/ReportDesigner.h"

namespace {

QString orDash(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}

} // namespace

ConfiguredSigner ConfiguredSigner::of(const QString &key)
{
    // For the key "PatologiKlinik" the number is looked up under "NipPatologiKlinik".
    return {orDash(SignatureSetting(key)),
            QStringLiteral("Nip. ") + orDash(SignatureSetting(QStringLiteral("Nip") + key))};
}

void ConfiguredSigner::showOn(ReportDesigner &report, const QString &prefix) const
{
    const auto objects = report.ReportObjects();
    objects.Item(prefix + QStringLiteral("Nama")).SetText(name);
    objects.Item(prefix + QStringLiteral("Nip")).SetText(number);
}
