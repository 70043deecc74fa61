#pragma once

#include <QString>

// Amounts of money in Indonesian words, upper case and ending in " RUPIAH", as the
// receipts, bills and letters print them beside the figures. Every word the routines
// write ends in a blank (but the "SE" prefix), so a blank also stands before "RUPIAH".

// A whole number of rupiah in thousands-groups: "" below 0, "NOL RUPIAH" for 0 and
// "NILAI TERLALU BESAR" from 10^15 on.
QString AmountInWords(double amount);

// An amount's text: decimal digits with "," group separators and one "." before the
// decimals. With any non-empty decimalsMode the decimals are read as a number of two
// digits after " KOMA ", one digit as tenths (".5" is "LIMA PULUH"); with "" they are
// read digit by digit after "KOMA ". An amount of 0 is "NOL RUPIAH". A character of
// another kind is told to the operator and gives "".
QString AmountTextInWords(const QString &amountText, const QString &decimalsMode);
