/*
 * Reads the [Server] keys one by one, each with its own fallback, so a Failure on one key leaves
 * the others as read.
 */
#include "service/ServerIdentity.h"

#include "data/Settings.h"
#include "text/Failure.h"

namespace {

QString serverSetting(const QString &key, const QString &fallback)
{
    try {
        const QString value = ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("Server"), key);
        return value.isEmpty() ? fallback : value;
    } catch (const Failure &) {
        return fallback;
    }
}

} // namespace

ServerIdentity ServerIdentity::fromSettings()
{
    ServerIdentity identity;
    identity.Banner = serverSetting(QStringLiteral("Banner"), identity.Banner);
    identity.Origin = serverSetting(QStringLiteral("Origin"), identity.Origin);
    // "a, ,b" gives the two names a and b; an empty setting splits into one empty part, which is
    // dropped.
    for (const QString &name : serverSetting(QStringLiteral("HostNames"), QString()).split(u','))
        if (!name.trimmed().isEmpty())
            identity.HostNames.append(name.trimmed());
    return identity;
}
