#pragma once

// The staff members whose rows the unit revenue reports leave out of every total.
inline constexpr int ExcludedRevenueStaff[] = {320272, 13119, 13096};
