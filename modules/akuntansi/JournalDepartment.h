#pragma once

#include "data/QueryBuilder.h"

#include <QString>

// The department filter of the outpatient journals on a last room's department column:
// "" keeps every department, a value whose number is 18 every department but inpatient
// care (16), any other number that department (bound). A value that is no number fails
// with a type mismatch (13).
namespace JournalDepartment {

void filter(QueryBuilder &query, const QString &column, const QString &idDepartemen);

} // namespace JournalDepartment
