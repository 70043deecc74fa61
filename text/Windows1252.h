#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The single-byte code page of the hospital's Windows workstations, in which the files
// read by outside systems are written. It differs from Latin-1 only in 0x80-0x9F; its
// five unassigned codes keep their C1 control character, as Windows' own conversion does.
namespace Windows1252 {

QChar character(unsigned char byte);
// One byte per character; a character the code page lacks becomes "?".
QByteArray encode(const QString &text);

} // namespace Windows1252
