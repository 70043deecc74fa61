#include "service/StaticFileCache.h"

#include <gtest/gtest.h>

using Stamp = StaticFileCache::Stamp;

TEST(StaticFileCache, GivesTheBytesOnlyWhileTheFilesStampIsTheOneTheyWereReadAt)
{
    StaticFileCache cache;
    cache.store(QStringLiteral("/v/a.htm"), Stamp{8, 1000, 1000}, "<p>a</p>");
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
        const QByteArray *bytes = cache.find(QString::fromLatin1(row.path), row.stamp);
        ASSERT_EQ(bytes != nullptr, row.found);
        if (bytes)
            EXPECT_EQ(bytes->toStdString(), "<p>a</p>");
    }
    cache.store(QStringLiteral("/v/a.htm"), Stamp{10, 2000, 2000}, "<p>new</p>");
    EXPECT_EQ(cache.find(QStringLiteral("/v/a.htm"), Stamp{8, 1000, 1000}), nullptr);
    ASSERT_NE(cache.find(QStringLiteral("/v/a.htm"), Stamp{10, 2000, 2000}), nullptr);
    EXPECT_EQ(cache.totalBytes(), 10);
}

TEST(StaticFileCache, KeepsNoLargeFileAndMakesRoomByDroppingTheOldest)
{
    StaticFileCache cache;
    const QByteArray tooLarge(StaticFileCache::MaxFileBytes + 1, 'x');
    const Stamp tooLargeStamp{tooLarge.size(), 1, 1};
    cache.store(QStringLiteral("/v/large"), tooLargeStamp, tooLarge);
    EXPECT_EQ(cache.find(QStringLiteral("/v/large"), tooLargeStamp), nullptr);

    const QByteArray largest(StaticFileCache::MaxFileBytes, 'y');
    const Stamp stamp{largest.size(), 1, 1};
    const qint64 fitting = StaticFileCache::MaxTotalBytes / largest.size();
    for (qint64 i = 0; i <= fitting; ++i)
        cache.store(QStringLiteral("/v/%1").arg(i), stamp, largest);
    EXPECT_LE(cache.totalBytes(), StaticFileCache::MaxTotalBytes);
    EXPECT_EQ(cache.fileCount(), fitting);
    EXPECT_EQ(cache.find(QStringLiteral("/v/0"), stamp), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("/v/1"), stamp), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("/v/%1").arg(fitting), stamp), nullptr);
}
