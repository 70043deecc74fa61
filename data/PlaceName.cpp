#include "data/PlaceName.h"

#include "data/Settings.h"
#include "text/Failure.h"

QString PlaceName()
{
    try {
        return ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RumahSakit"), QStringLiteral("Tempat"));
    } catch (const Failure &) {
        return {};
    }
}
