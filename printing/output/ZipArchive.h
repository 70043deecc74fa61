#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct zip;

// A zip file opened for reading and changing its entries in place; the changes are
// written when it is committed. Failures are Failures naming the file.
class ZipArchive {
public:
    explicit ZipArchive(const QString &path);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool contains(const QString &entry) const;
    QByteArray read(const QString &entry) const;
    // Replaces the entry's bytes, or adds the entry.
    void write(const QString &entry, const QByteArray &bytes);
    void remove(const QString &entry);
    // Writes the changes into the file and closes it.
    void commit();

private:
    QString path_;
    zip *archive_ = nullptr;
    // The bytes handed to the archive, which reads them when it is committed.
    QList<QByteArray> written_;
};
