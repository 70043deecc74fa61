#pragma once

#include "data/QueryBuilder.h"

#include <QString>

// The room class a remuneration report keeps: strStatus exactly "true" the executive
// rooms, any other text that is not "" the other rooms, "" every room. roomAlias names
// the joined ruangan_m.
namespace RoomClass {

void choose(QueryBuilder &query, const QString &roomAlias, const QString &strStatus);

} // namespace RoomClass
