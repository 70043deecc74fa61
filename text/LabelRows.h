#pragma once

#include <QString>

// How many identical label rows or label sets a request's qty asks for. qty is read as a
// number the way the web application's numbers are read, less one and rounded to a whole
// number (halves to the even neighbour): that count of copies beyond the first must fit a
// 16-bit whole number, else a Failure (6, overflow) is raised. An empty, zero, negative or
// non-numeric qty asks for one.
class LabelRows {
public:
    // The patient labels: 1 to 32767, the last row counted in the same 16-bit number.
    static int fromQty(const QString &qty);
    // The meal labels: 1 to 32768 sets, only the copies beyond the first being counted.
    static int setsFromQty(const QString &qty);
};
