/*
 * Looks up a staff member's employee type and derives the day rule from it; a named staff member
 * costs one query per call, an empty id none.
 */
#include "modules/ffs/StaffDayRule.h"

#include "data/Koneksi.h"
#include "text/Failure.h"

std::optional<int> EmployeeType(const QString &idDokter)
{
    if (idDokter.isEmpty())
        return std::nullopt;
    const Recordset staff =
        Koneksi::rowsOf(QStringLiteral("SELECT objecttypepegawaifk FROM pegawai_m WHERE id = ?"), {idDokter});
    if (staff.eof())
        throw Failure(QStringLiteral("no staff member %1").arg(idDokter));
    const QVariant type = staff.field(QStringLiteral("objecttypepegawaifk"));
    if (type.isNull())
        throw Failure(QStringLiteral("staff member %1 has no employee type").arg(idDokter));
    return type.toInt();
}

ServiceWindowList::DayRule StaffDayRule(const QString &idDokter, ServiceWindowList::DayRule offHours)
{
    const std::optional<int> type = EmployeeType(idDokter);
    // The test for a missing type has to come first, since reading *type from an empty optional is
    // undefined.
    return !type || *type == 1 ? offHours : ServiceWindowList::DayRule::WholeDays;
}
