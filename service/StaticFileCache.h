#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

#ifndef Q_OS_WIN
struct stat;
#endif

// The bytes of small static files, and the part of their answer's header that stays the
// same while they do, kept by full path with the stamp (size, modification and
// status-change times) the file had when they were read. A caller looks a file up with
// the stamp of the file it has just opened, so a file that was written, replaced or had
// its permissions changed is read again, never served stale, and the bytes kept are
// only ever those of a file that was opened under that path.
// The cache holds at most MaxTotalBytes of files, and at most MaxFiles of them; the oldest
// make room for new ones.
//
// Where the system hands a file's pages to a socket itself (sendfile, on Linux), a file of
// at least SentFromFileBytes is kept as the file opened, not as its bytes: its answer is
// read from the file as it goes, and the entry holds one descriptor while it lasts (and a
// send in progress while that lasts).
class StaticFileCache {
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024;
    static constexpr qint64 MaxTotalBytes = 4 * 1024 * 1024;
    static constexpr qsizetype MaxFiles = 256;
    static constexpr qint64 SentFromFileBytes = 8 * 1024;

    // Times in milliseconds since the epoch.
    struct Stamp {
        qint64 size = 0;
        qint64 modifiedMs = 0;
        qint64 changedMs = 0;
        bool operator==(const Stamp &) const = default;
    };

    struct File {
        QByteArray header;  // what follows the date in the answer's header
        QByteArray bytes;
        std::shared_ptr<QFile> opened;  // instead of the bytes, the file to send them from
        QByteArray name;  // the path beneath VDir as the system's calls take it
    };

    struct Entry {
        Stamp stamp;
        File file;
        quint64 storedAs = 0;  // order of storing, to find the oldest
        qint64 size() const { return file.opened ? stamp.size : file.bytes.size(); }
        // The file kept, while the file's stamp now is the one it was kept with; null once not.
        const File *ifStill(const Stamp &now) const { return now == stamp ? &file : nullptr; }
    };

    // Whether a file of that size is kept as the file opened.
    static bool keepsOpen(qint64 size);

    // The stamp of an open file, from one look at its status (no time zone is looked up);
    // none when the system cannot tell it.
    static std::optional<Stamp> stampOf(const QFile &file);
#ifndef Q_OS_WIN
    static Stamp stampOf(const struct stat &status);
#endif

    // What is kept for the path, whatever the file's stamp is now; null when nothing is.
    const Entry *kept(const QString &fullPath) const;
    // The file kept for the path when its stamp is still the one given; null otherwise.
    const File *find(const QString &fullPath, const Stamp &stamp) const;
    // Keeps a file of at most MaxFileBytes; larger files are not kept. A file kept opened
    // counts its stamp's size.
    void store(const QString &fullPath, const Stamp &stamp, const File &file);
    // Drops what is kept for the path (a file gone, whose descriptor need not be held).
    void forget(const QString &fullPath);

    qint64 totalBytes() const { return totalBytes_; }
    qsizetype fileCount() const { return entries_.size(); }

private:
    void remove(QHash<QString, Entry>::iterator entry);

    QHash<QString, Entry> entries_;
    qint64 totalBytes_ = 0;
    quint64 stored_ = 0;
};
