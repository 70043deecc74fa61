#pragma once

#include <QString>

// How many identical label rows a request's qty asks for.
class LabelRows {
public:
    // qty read as a number the way the web application's numbers are read, less one and
    // rounded to a whole number (halves to the even neighbour), plus one again: 1 to
    // 32767, 1 for an empty, zero, negative or non-numeric qty. A count that leaves the
    // range of a 16-bit whole number raises a Failure (6, overflow).
    static int fromQty(const QString &qty);
};
