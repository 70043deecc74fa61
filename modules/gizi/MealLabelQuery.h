#pragma once

#include "modules/labels/LabelQuery.h"

// The rows of the meal labels: one per diet order of the list, every order repeated as
// many times as qty asks for, the copies as whole sets, each set by the order's record key.
namespace MealLabelQuery {

// Raises a Failure for a list with no order or a count beyond 16 bits.
LabelQuery of(const QString &Noregistrasi, const QString &qty);

} // namespace MealLabelQuery
