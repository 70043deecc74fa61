#pragma once

#include <QString>

// How many identical label rows or label sets a request's qty asks for, on the patient
// labels and the meal labels alike. qty is read as a number the way the web application's
// numbers are read, less one and rounded to a whole number (halves to the even
// neighbour): that count of copies beyond the first must fit a 16-bit whole number, and
// so must the count itself, else a Failure (6, overflow) is raised. An empty, zero,
// negative or non-numeric qty asks for one.
class LabelRows {
public:
    // 1 to 32767.
    static int fromQty(const QString &qty);
};
