/*
 * Keeps one process-wide list of failed name lookups, which lacking fills in strict mode and take
 * empties.
 */
#include "printing/engine/StrictNames.h"

#include <cstdio>
#include <utility>

namespace StrictNames {
namespace {

QStringList &written()
{
    static QStringList descriptions;
    return descriptions;
}

} // namespace

bool enabled()
{
    // Read anew on each call, so a changed variable counts from the next failure.
    return !qEnvironmentVariableIsEmpty("TOLVANE_STRICT_NAMES");
}

void lacking(const QString &description)
{
    if (!enabled())
        return;
    written() << description;
    std::fprintf(stderr, "strict names: %s\n", description.toLocal8Bit().constData());
    std::fflush(stderr);
}

QStringList take()
{
    return std::exchange(written(), QStringList());
}

} // namespace StrictNames
