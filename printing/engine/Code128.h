#pragma once

#include <QList>
#include <QString>

// Code 128 symbols in code set B (ISO/IEC 15417), as width strings: each symbol
// character is six digits (the stop character seven), alternately bar and space,
// starting with a bar, each digit a width in modules. Drawing them is Barcode128Picture's.
namespace Code128 {

constexpr int StartB = 104;
constexpr int Stop = 106;

// The widths of the symbol character of a value from 0 to 106.
QString pattern(int value);

// The values of the whole symbol of a text: start B, one value per character (its code
// minus 32), the check value ((104 + sum of position × value) mod 103) and stop.
// Throws Failure for an empty text or a character outside " " to "~".
QList<int> symbolValues(const QString &text);

// The widths of the whole symbol of a text, its character patterns one after the other.
QString widths(const QString &text);

// A number as the workstation writes it by default: a whole number in its decimal
// digits without leading zeros, others with up to 15 significant digits.
QString textOfNumber(double value);

// What a patient card encodes for a medical-record number: the text of the number's value
// (textOfNumber: "00123456" is "123456"). A whole number of more digits than that value
// keeps (15) is written digit for digit without its leading zeros, never in an exponent
// form. Empty when the text is no number.
QString textOfRecordNumber(const QString &number);

} // namespace Code128
