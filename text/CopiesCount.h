#pragma once

#include <QString>
#include <QtGlobal>

// The number of copies an endpoint passes a print member: the value's LeadingNumber
// brought to the nearest whole number (a half to the even neighbour) as a 16-bit
// signed number. A value outside that range raises a Failure, so the call it was for
// is not made.
qint16 CopiesCount(const QString &value);
