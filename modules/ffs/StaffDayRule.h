#pragma once

#include "modules/ffs/ServiceWindowList.h"

#include <QString>

// The day rule of a fee-for-service report that narrows to one staff member: for all
// staff ("") and for a staff member of employee type 1 the off-hours rule given, for any
// other type whole days. A staff id without a pegawai_m row, or a row without a type,
// raises a Failure. The row is read into rsKoneksi3.
ServiceWindowList::DayRule StaffDayRule(const QString &idDokter, ServiceWindowList::DayRule offHours);
