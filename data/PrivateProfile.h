#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Reads and writes the classic sectioned settings text ("[section]" lines opening a
// section, "key=text" lines inside it) the way the Windows private-profile functions
// do: section and key names match without regard to case, the first of duplicate
// sections or keys wins, blanks around a key and its text are not part of them, and a
// text in matching quotes loses the quotes. A write changes only the line of its key;
// every other line, comment and the file's line ends stay as they were.
class PrivateProfile {
public:
    explicit PrivateProfile(QString path);

    // The stored text of the key, or defaultText when the file, the section or the key
    // does not exist or the file cannot be read.
    QString readString(const QString &section, const QString &key, const QString &defaultText) const;

    // The names of the keys of a section, each once, in the order they first appear;
    // none when the file or the section does not exist.
    QStringList keys(const QString &section) const;
    // Every key of a section with its stored text, as keys() and readString() give them,
    // from one read of the file.
    QList<QPair<QString, QString>> entries(const QString &section) const;

    // Stores text under the key, creating the file, the section and the key as needed.
    // An existing file is rewritten in place and keeps its owner, group and mode; when
    // the new content cannot be written whole, the old content is put back. False (with
    // the reason in error) when the file could not be written.
    bool writeString(const QString &section, const QString &key, const QString &text, QString *error = nullptr) const;

    const QString &path() const { return path_; }

private:
    QString path_;
};
