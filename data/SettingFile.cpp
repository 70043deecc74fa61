#include "data/SettingFile.h"

#include <QDebug>

namespace {
const QLatin1Char ValueEnd('~');
const QString MissingText = QStringLiteral("Empty");
} // namespace

SettingFile::SettingFile(const QString &path)
    : profile_(path)
{
}

std::optional<QString> SettingFile::read(const QString &section, const QString &key) const
{
    const QString arrived = profile_.readString(section, key, MissingText).left(MaxArrivingLength);
    const qsizetype end = arrived.indexOf(ValueEnd);
    if (end < 0)
        return std::nullopt;
    return arrived.left(end);
}

void SettingFile::write(const QString &section, const QString &key, const QString &value) const
{
    if (!profile_.writeString(section, key, value + ValueEnd))
        qWarning().noquote() << "Setting" << section << key << "could not be written to" << path();
}
