#pragma once

#include <QLatin1StringView>

// The patient "ps" and the short text of their sex "jk" as one column, "NAME ( L )". A sex
// recorded without a short text leaves the name alone: concatenating its NULL would print
// no name at all.
inline constexpr QLatin1StringView PatientNameWithSex{"ps.namapasien || COALESCE(' ( ' || jk.reportdisplay || ' )', '')"};
