#include "service/ServerIdentity.h"

#include <QFile>
#include <QTextStream>

namespace {

// Reads one value the way the private-profile functions do (section and key names in
// any letter case, blanks around them ignored), cut at the first "~" that every
// setting is stored with.
QString profileValue(const QString &settingsFile, const QString &section, const QString &key)
{
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            inSection = close > 0 && line.mid(1, close - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals < 0 || line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const QString value = line.mid(equals + 1).trimmed();
        const qsizetype tilde = value.indexOf(u'~');
        return tilde < 0 ? value : value.left(tilde);
    }
    return {};
}

} // namespace

ServerIdentity ServerIdentity::fromSettings(const QString &settingsFile)
{
    ServerIdentity identity;
    const QString banner = profileValue(settingsFile, QStringLiteral("Server"), QStringLiteral("Banner"));
    const QString origin = profileValue(settingsFile, QStringLiteral("Server"), QStringLiteral("Origin"));
    if (!banner.isEmpty())
        identity.Banner = banner;
    if (!origin.isEmpty())
        identity.Origin = origin;
    return identity;
}
