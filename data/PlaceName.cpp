#include "data/PlaceName.h"

#include "data/Settings.h"

QString PlaceName()
{
    const QString place = ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("RumahSakit"), QStringLiteral("Tempat"));
    return place.isEmpty() ? QStringLiteral("Wenhaven") : place;
}
