/*
 * Keeps entries by path and counts their sizes in totalBytes_, which store raises and remove
 * lowers, so entries leave through remove alone. A lookup finds the entry by path first and then
 * compares stamps; a stale entry stays until it is stored anew, forgotten or evicted.
 */
#include "service/StaticFileCache.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <sys/stat.h>
#endif

#include <algorithm>

std::optional<StaticFileCache::Stamp> StaticFileCache::stampOf(const QFile &file)
{
#ifdef Q_OS_WIN
    const QFileInfo info(file);
    if (!info.isFile())
        return std::nullopt;
    return Stamp{info.size(), info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch()};
#else
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0)
        return std::nullopt;
    return stampOf(status);
#endif
}

#ifndef Q_OS_WIN
StaticFileCache::Stamp StaticFileCache::stampOf(const struct stat &status)
{
    // Whole milliseconds, the rest cut off: 2 s and 345678901 ns give 2345.
    const auto milliseconds = [](const timespec &time) {
        return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
    };
    return Stamp{qint64(status.st_size), milliseconds(status.st_mtim), milliseconds(status.st_ctim)};
}
#endif

const StaticFileCache::Entry *StaticFileCache::kept(const QString &fullPath) const
{
    const auto entry = entries_.constFind(fullPath);
    // Points into the hash, so it must not be used after a later store or forget.
    return entry == entries_.cend() ? nullptr : &*entry;
}

const StaticFileCache::File *StaticFileCache::find(const QString &fullPath, const Stamp &stamp) const
{
    const Entry *entry = kept(fullPath);
    return entry ? entry->ifStill(stamp) : nullptr;
}

bool StaticFileCache::keepsOpen(qint64 size)
{
#ifdef Q_OS_LINUX
    return size >= SentFromFileBytes;
#else
    Q_UNUSED(size);
    return false;
#endif
}

void StaticFileCache::store(const QString &fullPath, const Stamp &stamp, const File &file)
{
    // Comes before the size check, so a file grown too large also loses its old entry, and a
    // replaced one is not counted twice.
    forget(fullPath);
    Entry entry{stamp, file, ++stored_};
    if (entry.size() > MaxFileBytes)
        return;
    // The lowest storedAs goes first, lookups not counting: with 64 files of 64 KiB the total is
    // full, and one more such file evicts one.
    while ((totalBytes_ + entry.size() > MaxTotalBytes || entries_.size() >= MaxFiles) && !entries_.isEmpty())
        remove(std::min_element(entries_.begin(), entries_.end(),
                                [](const Entry &a, const Entry &b) { return a.storedAs < b.storedAs; }));
    totalBytes_ += entry.size();
    entries_.insert(fullPath, std::move(entry));
}

void StaticFileCache::forget(const QString &fullPath)
{
    if (const auto entry = entries_.find(fullPath); entry != entries_.end())
        remove(entry);
}

void StaticFileCache::remove(QHash<QString, Entry>::iterator entry)
{
    // The size is read before erase, which invalidates the iterator.
    totalBytes_ -= entry->size();
    entries_.erase(entry);
}
