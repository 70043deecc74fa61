#pragma once

#include "modules/ffs/ServiceWindowList.h"

#include <QString>

#include <optional>

// The employee type (pegawai_m.objecttypepegawaifk) of the staff member a fee-for-service
// report narrows to; none for all staff (""). A staff id without a pegawai_m row, or a
// row without a type, raises a Failure.
std::optional<int> EmployeeType(const QString &idDokter);

// The day rule of a fee-for-service report that narrows to one staff member: for all
// staff ("") and for a staff member of employee type 1 the off-hours rule given, for any
// other type whole days; failing as EmployeeType does.
ServiceWindowList::DayRule StaffDayRule(const QString &idDokter, ServiceWindowList::DayRule offHours);
