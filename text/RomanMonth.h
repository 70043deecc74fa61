#pragma once

#include <QString>

// The month 1 to 12 in roman numerals ("I" to "XII"), as document numbers write it; ""
// for any other number.
QString RomanMonth(int month);
