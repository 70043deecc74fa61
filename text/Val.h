#pragma once

#include <QString>
#include <QtGlobal>

// How the web application's number values are read (copies, counts): blanks, tabs and
// line feeds are skipped wherever they stand, then an optional sign, digits with at most
// one "." and an optional exponent (E or D, an optionally signed whole number) are read
// up to the first character that fits none of them; "&H" and "&O" begin a hexadecimal
// or octal whole number. A text with no number at its start reads 0; a number beyond the
// range of a double (1e400, 400 digits) reads as an infinity of its sign. The decimal point
// is always ".", whatever the workstation's regional settings.
double Val(const QString &text);

// value brought to the nearest whole number, a half going to the even neighbour (2.5
// gives 2, 3.5 gives 4); outside -32768 to 32767 it raises a Failure (overflow).
qint16 WholeNumber16(double value);

// The same in the range of a 32-bit whole number (-2147483648 to 2147483647), as the
// database's id columns hold them.
qint32 WholeNumber32(double value);
