#include "text/LabelRows.h"

#include "text/Failure.h"
#include "text/Val.h"

namespace {

// The copies beyond the first, 0 when qty asks for fewer than two.
int extraCopies(const QString &qty)
{
    const double extra = Val(qty) - 1;
    if (extra == 0)
        return 0;
    const qint16 whole = WholeNumber16(extra);
    return whole >= 1 ? whole : 0;
}

} // namespace

int LabelRows::fromQty(const QString &qty)
{
    const int extra = extraCopies(qty);
    // One more row must still fit the same 16-bit count.
    if (extra == 32767)
        throw Failure(QStringLiteral("%1 label rows do not fit a 16-bit whole number").arg(qty), Failure::Overflow);
    return extra + 1;
}
