/*
 * Looks the numeral up in a fixed table; the range check must precede the lookup, since month - 1
 * is the index.
 */
#include "text/RomanMonth.h"

#include <array>

QString RomanMonth(int month)
{
    static const std::array<const char *, 12> numerals{"I", "II", "III", "IV", "V", "VI",
                                                       "VII", "VIII", "IX", "X", "XI", "XII"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(numerals[month - 1]);
}
