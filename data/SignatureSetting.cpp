/*
 * Reads a signer's setting, turning the Failure of a missing value into an empty string.
 */
#include "data/SignatureSetting.h"

#include "data/Settings.h"
#include "text/Failure.h"

QString SignatureSetting(const QString &key)
{
    try {
        return ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("TandaTangan"), key);
    } catch (const Failure &) {
        return {};
    }
}
