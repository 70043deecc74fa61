#include "text/CopiesCount.h"

#include "text/Failure.h"
#include "text/LeadingNumber.h"

#include <cmath>

qint16 CopiesCount(const QString &value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double copies = std::nearbyint(LeadingNumber(value));
    if (!(copies >= -32768 && copies <= 32767))
        throw Failure(QStringLiteral("copies out of range: %1").arg(value));
    return qint16(copies);
}
