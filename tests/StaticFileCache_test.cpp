/*
 * Checks a cache that holds a file's response header and either its bytes or an open handle under
 * its path, together with a stamp of size, modification time and status change time. A lookup must
 * present the same path and an equal stamp, so a file changed on disk misses its old entry. The
 * tests store made-up stamps directly to pin the limits on bytes and files, and then take real
 * stamps from open files to show that a replaced file gets a different one. Ownership of open
 * handles is watched through weak pointers, which expire once the cache lets go.
 */
#include "service/StaticFileCache.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

using Stamp = StaticFileCache::Stamp;

// The path is compared case by case and the stamp field by field: changing any one of size,
// modification time or change time, or the case of a letter, gives null instead of the entry.
TEST(StaticFileCache, GivesTheBytesOnlyWhileTheFilesStampIsTheOneTheyWereReadAt)
{
    StaticFileCache cache;
    // The size in the stamp, 8, is the length of "<p>a</p>".
    cache.store(QStringLiteral("/v/a.htm"), Stamp{8, 1000, 1000}, {"\r\nH:a\r\n\r\n", "<p>a</p>"});
    const struct {
        const char *path;
        Stamp stamp;
        bool found;
    } cases[] = {
        {"/v/a.htm", {8, 1000, 1000}, true},
        {"/v/a.htm", {8, 1001, 1000}, false},  // written
        {"/v/a.htm", {8, 1000, 1500}, false},  // replaced, or its permissions changed
        {"/v/a.htm", {9, 1000, 1000}, false},
        {"/v/A.htm", {8, 1000, 1000}, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.path);
        const StaticFileCache::File *file = cache.find(QString::fromLatin1(row.path), row.stamp);
        ASSERT_EQ(file != nullptr, row.found);
        if (file) {
            EXPECT_EQ(file->bytes.toStdString(), "<p>a</p>");
            EXPECT_EQ(file->header.toStdString(), "\r\nH:a\r\n\r\n");
        }
    }
    // Storing under a path already held replaces its entry. The total is then 10, the length of
    // "<p>new</p>": the 8 bytes of the old entry are taken off, and the header is not counted.
    cache.store(QStringLiteral("/v/a.htm"), Stamp{10, 2000, 2000}, {"\r\nH:new\r\n\r\n", "<p>new</p>"});
    EXPECT_EQ(cache.find(QStringLiteral("/v/a.htm"), Stamp{8, 1000, 1000}), nullptr);
    ASSERT_NE(cache.find(QStringLiteral("/v/a.htm"), Stamp{10, 2000, 2000}), nullptr);
    EXPECT_EQ(cache.totalBytes(), 10);
}

TEST(StaticFileCache, KeepsNoLargeFileAndMakesRoomByDroppingTheOldest)
{
    StaticFileCache cache;
    // One byte past the limit for a single file; store() takes the call without failing, but a
    // later find() gives null.
    const QByteArray tooLarge(StaticFileCache::MaxFileBytes + 1, 'x');
    const Stamp tooLargeStamp{tooLarge.size(), 1, 1};
    cache.store(QStringLiteral("/v/large"), tooLargeStamp, {{}, tooLarge});
    EXPECT_EQ(cache.find(QStringLiteral("/v/large"), tooLargeStamp), nullptr);

    const QByteArray largest(StaticFileCache::MaxFileBytes, 'y');
    const Stamp stamp{largest.size(), 1, 1};
    // Whole files of the largest permitted size that fit in the total; the division rounds down.
    const qint64 fitting = StaticFileCache::MaxTotalBytes / largest.size();
    // The bound is inclusive, so one file more than fits is stored. The last store has to drop
    // "/v/0", the first one in, and leaves "/v/1" up to the last.
    for (qint64 i = 0; i <= fitting; ++i)
        cache.store(QStringLiteral("/v/%1").arg(i), stamp, {{}, largest});
    EXPECT_LE(cache.totalBytes(), StaticFileCache::MaxTotalBytes);
    EXPECT_EQ(cache.fileCount(), fitting);
    EXPECT_EQ(cache.find(QStringLiteral("/v/0"), stamp), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("/v/1"), stamp), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("/v/%1").arg(fitting), stamp), nullptr);
}

TEST(StaticFileCache, ReadsTheStampOfTheFileOpened)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("a.htm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>a</p>");
    file.close();
    // Taken after the close, when the buffered bytes have reached the file and the path still
    // names it.
    const QFileInfo info(path);
    QFile opened(path);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    const std::optional<Stamp> stamp = StaticFileCache::stampOf(opened);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(*stamp, (Stamp{8, info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch()}));

    // The file opened keeps its own stamp when another takes its name.
    const QString other = folder.filePath(QStringLiteral("b.htm"));
    QFile replacement(other);
    ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
    replacement.write("<p>replaced</p>");
    // Flushed before the time is set: bytes written out later would move the modification time on
    // again.
    ASSERT_TRUE(replacement.flush());
    // Five seconds older than the first file, so the two times differ however fast the test runs,
    // and the replacement is not told apart by being newer.
    ASSERT_TRUE(replacement.setFileTime(info.lastModified().addSecs(-5), QFileDevice::FileModificationTime));
    replacement.close();
    // The C library's rename is used because QFile::rename refuses a target that exists. The open
    // handle goes on referring to the first file, while the path now names the second.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    // Its size and time stay its own; its status change time moves with the name it lost.
    const std::optional<Stamp> kept = StaticFileCache::stampOf(opened);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->size, stamp->size);
    EXPECT_EQ(kept->modifiedMs, stamp->modifiedMs);
    // Opening by path again reaches the replacement: 15 bytes for "<p>replaced</p>" and a time
    // 5000 ms earlier.
    QFile reopened(path);
    ASSERT_TRUE(reopened.open(QIODevice::ReadOnly));
    const std::optional<Stamp> touched = StaticFileCache::stampOf(reopened);
    ASSERT_TRUE(touched.has_value());
    EXPECT_EQ(touched->size, 15);
    EXPECT_EQ(touched->modifiedMs, stamp->modifiedMs - 5000);
}

// A file kept opened holds a descriptor: it is closed as its entry goes (replaced,
// forgotten, or making room), and the cache holds no more of them than MaxFiles, however
// small the files.
TEST(StaticFileCache, ClosesAFileKeptOpenedAsItsEntryGoesAndHoldsAtMostMaxFiles)
{
    QTemporaryFile written;
    ASSERT_TRUE(written.open());
    const QString path = written.fileName();
    StaticFileCache cache;
    // Stores an open file and returns only a weak pointer. The local shared pointer ends with the
    // call, so from then on expired() tells whether the cache has released the file. The stamp's
    // size is made up, as the file itself is empty.
    const auto keep = [&](const QString &name, qint64 size) {
        auto opened = std::make_shared<QFile>(path);
        EXPECT_TRUE(opened->open(QIODevice::ReadOnly));
        cache.store(name, Stamp{size, 1, 1}, {"\r\n\r\n", {}, opened});
        return std::weak_ptr<QFile>(opened);
    };

    const std::weak_ptr<QFile> replaced = keep(QStringLiteral("/v/a"), 100);
    const std::weak_ptr<QFile> forgotten = keep(QStringLiteral("/v/b"), 100);
    // Same name and same stamp as the first call: the entry is replaced all the same, and the
    // first handle is released.
    const std::weak_ptr<QFile> current = keep(QStringLiteral("/v/a"), 100);
    cache.forget(QStringLiteral("/v/b"));
    EXPECT_TRUE(replaced.expired());
    EXPECT_TRUE(forgotten.expired());
    ASSERT_FALSE(current.expired());
    EXPECT_TRUE(current.lock()->isOpen());
    // Its size is the stamp's: no bytes are kept for it.
    EXPECT_EQ(cache.totalBytes(), 100);
    const StaticFileCache::File *found = cache.find(QStringLiteral("/v/a"), Stamp{100, 1, 1});
    ASSERT_NE(found, nullptr);
    // The pointer from lock() lasts only for this statement, so it does not keep the file alive
    // for the expired() check further down.
    EXPECT_EQ(found->opened, current.lock());

    std::vector<std::weak_ptr<QFile>> many;
    // "/v/a" is still held, so these MaxFiles entries come to one too many. It goes as the oldest,
    // and its size of 100 leaves the total, which is then 1 for each remaining file.
    for (qsizetype i = 0; i < StaticFileCache::MaxFiles; ++i)
        many.push_back(keep(QStringLiteral("/v/many%1").arg(i), 1));
    EXPECT_EQ(cache.fileCount(), StaticFileCache::MaxFiles);
    EXPECT_TRUE(current.expired());
    EXPECT_FALSE(many.front().expired());
    EXPECT_EQ(cache.totalBytes(), StaticFileCache::MaxFiles);
}
