/*
 * Reads through HospitalSetting, so a missing settings file raises no failure.
 */
#include "data/PlaceName.h"

#include "data/HospitalSetting.h"

QString PlaceName()
{
    return HospitalSetting(QStringLiteral("Tempat"));
}
