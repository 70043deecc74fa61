#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The bytes of small static files, kept by full path with the size and modification time
// they were read at. A caller looks a file up with the size and time it has just read
// from the file system, so a file that changed on disk is read again, never served stale.
// The cache holds at most MaxTotalBytes; the oldest files make room for new ones.
class StaticFileCache {
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024;
    static constexpr qint64 MaxTotalBytes = 4 * 1024 * 1024;

    // The bytes kept for the file when its size and modification time (milliseconds since
    // the epoch) are still those given; null otherwise.
    const QByteArray *find(const QString &fullPath, qint64 size, qint64 modifiedMs) const;
    // Keeps the bytes of a file of at most MaxFileBytes; larger files are not kept.
    void store(const QString &fullPath, qint64 modifiedMs, const QByteArray &bytes);

    qint64 totalBytes() const { return totalBytes_; }
    qsizetype fileCount() const { return entries_.size(); }

private:
    struct Entry {
        qint64 modifiedMs = 0;
        QByteArray bytes;
        quint64 storedAs = 0;  // order of storing, to find the oldest
    };

    void remove(QHash<QString, Entry>::iterator entry);

    QHash<QString, Entry> entries_;
    qint64 totalBytes_ = 0;
    quint64 stored_ = 0;
};
