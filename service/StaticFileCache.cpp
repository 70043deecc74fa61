#include "service/StaticFileCache.h"

#include <algorithm>

const QByteArray *StaticFileCache::find(const QString &fullPath, const Stamp &stamp) const
{
    const auto entry = entries_.constFind(fullPath);
    if (entry == entries_.cend() || !(entry->stamp == stamp))
        return nullptr;
    return &entry->bytes;
}

void StaticFileCache::store(const QString &fullPath, const Stamp &stamp, const QByteArray &bytes)
{
    if (const auto earlier = entries_.find(fullPath); earlier != entries_.end())
        remove(earlier);
    if (bytes.size() > MaxFileBytes)
        return;
    while (totalBytes_ + bytes.size() > MaxTotalBytes && !entries_.isEmpty())
        remove(std::min_element(entries_.begin(), entries_.end(),
                                [](const Entry &a, const Entry &b) { return a.storedAs < b.storedAs; }));
    entries_.insert(fullPath, Entry{stamp, bytes, ++stored_});
    totalBytes_ += bytes.size();
}

void StaticFileCache::remove(QHash<QString, Entry>::iterator entry)
{
    totalBytes_ -= entry->bytes.size();
    entries_.erase(entry);
}
