#pragma once

#include <QString>

// The decoded form of a query: "+" is a blank and every "%" with one or two hexadecimal
// digits is one byte. The bytes are read as UTF-8; a byte that is not part of a valid
// UTF-8 sequence stands for its Windows-1252 character, as browsers of the hospital's
// older pages send them. A "%" without a hexadecimal digit after it raises a Failure.
// The characters of the query itself stand for one byte each.
QString URLDecode(const QString &URLEncoded);
