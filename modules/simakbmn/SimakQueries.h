#pragma once

#include <QString>

// The three kinds of goods movement of the asset export, each a query of one period
// bound as (first day, last day): whole days, the last one to its final second.
namespace SimakQueries {

// Receipt lines of transaction group 35, with their supplier.
QString supplied();
// Receipt lines of transaction group 2.
QString received();
// Prescription lines of product detail type 474 whose receipt lies in the period.
QString prescribed();

} // namespace SimakQueries
