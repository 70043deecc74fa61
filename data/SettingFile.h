#pragma once

#include "data/PrivateProfile.h"

#include <QString>
#include <optional>

// One Setting.ini: every value is stored with a "~" after it and read back up to the
// first "~". A read sees at most MaxArrivingLength characters of the stored text, so a
// value too long for them loses its "~" and reads as no value at all.
class SettingFile {
public:
    static constexpr qsizetype MaxArrivingLength = 199;

    explicit SettingFile(const QString &path);

    // The value, or nullopt when no "~" arrives: a missing file, section or key, a
    // text stored without "~", or one whose "~" lies beyond what arrives.
    std::optional<QString> read(const QString &section, const QString &key) const;

    QStringList keys(const QString &section) const { return profile_.keys(section); }
    // Every key of a section and what read gives for it, from one read of the file.
    QList<QPair<QString, std::optional<QString>>> values(const QString &section) const;

    // Writes the value with its "~"; fails (naming the file and the reason) when the
    // file cannot be written, leaving it as it was.
    void write(const QString &section, const QString &key, const QString &value) const;

    const QString &path() const { return profile_.path(); }

private:
    // The value a stored text reads as.
    static std::optional<QString> valueOf(const QString &stored);

    PrivateProfile profile_;
};
