/*
 * Stores values with a closing "~" in a profile file and passes both ways of reading through
 * valueOf, so they treat a stored text alike.
 */
#include "data/SettingFile.h"

#include "text/Failure.h"

namespace {
const QLatin1Char ValueEnd('~');
// The fallback for a missing entry holds no "~", so valueOf turns it into nullopt.
const QString MissingText = QStringLiteral("Empty");
} // namespace

SettingFile::SettingFile(const QString &path)
    : profile_(path)
{
}

std::optional<QString> SettingFile::read(const QString &section, const QString &key) const
{
    return valueOf(profile_.readString(section, key, MissingText));
}

QList<QPair<QString, std::optional<QString>>> SettingFile::values(const QString &section) const
{
    QList<QPair<QString, std::optional<QString>>> found;
    for (const auto &[key, stored] : profile_.entries(section))
        found.append({key, valueOf(stored)});
    return found;
}

std::optional<QString> SettingFile::valueOf(const QString &stored)
{
    // A value of 198 characters still arrives with its "~" as the 199th; one of 199 loses it and
    // reads as nullopt.
    const QString arrived = stored.left(MaxArrivingLength);
    const qsizetype end = arrived.indexOf(ValueEnd);
    if (end < 0)
        return std::nullopt;
    return arrived.left(end);
}

void SettingFile::write(const QString &section, const QString &key, const QString &value) const
{
    QString why;
    if (!profile_.writeString(section, key, value + ValueEnd, &why))
        throw Failure(QStringLiteral("%1 cannot be written: %2").arg(path(), why));
}
