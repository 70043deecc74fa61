#include "modules/pendaftaran/LabelRows.h"

#include "text/Failure.h"
#include "text/Val.h"

namespace {

constexpr int Overflow = 6;

} // namespace

int LabelRows::fromQty(const QString &qty)
{
    const double extraRows = Val(qty) - 1;
    if (extraRows == 0)
        return 1;
    const qint16 whole = WholeNumber16(extraRows);
    // One more row must still fit the same 16-bit count.
    if (whole == 32767)
        throw Failure(QStringLiteral("%1 label rows do not fit a 16-bit whole number").arg(qty), Overflow);
    return whole >= 1 ? whole + 1 : 1;
}
