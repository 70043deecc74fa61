#pragma once

#include <QString>

// The number a value begins with, read the way the web application's older forms are
// read: blanks, tabs and line feeds are skipped wherever they stand; then a sign, digits
// with one "." as the decimal point (always ".", whatever the workstation's settings)
// and an exponent (E or D and a whole number); "&H" and "&O" begin a hexadecimal or
// octal whole number. Reading stops at the first character that fits none of these; a
// value without a number at its start reads 0.
double LeadingNumber(const QString &value);
