/*
 * Maps the text of a department value to a care setting by comparing it as a number. Empty text is
 * answered before the number is read, so it never counts as a bad number.
 */
#include "modules/laporanpelayanan/CareSetting.h"

#include "text/Failure.h"
#include "text/NumberText.h"

#include <optional>

CareSetting CareSettingOf(const QString &idDepartemen)
{
    if (idDepartemen.isEmpty())
        return CareSetting::Every;
    const std::optional<double> number = NumberOfText(idDepartemen);
    if (!number)
        throw Failure(QStringLiteral("department \"%1\" is not a number").arg(idDepartemen));
    if (*number == 18)
        return CareSetting::Outpatient;
    if (*number == 16)
        return CareSetting::Inpatient;
    return CareSetting::Every;
}
