#include "service/StaticFileCache.h"

#include <gtest/gtest.h>

TEST(StaticFileCache, GivesTheBytesOnlyWhileSizeAndTimeAreThoseTheyWereReadAt)
{
    StaticFileCache cache;
    cache.store(QStringLiteral("/v/a.htm"), 1000, "<p>a</p>");
    const struct {
        const char *path;
        qint64 size;
        qint64 modifiedMs;
        bool found;
    } cases[] = {
        {"/v/a.htm", 8, 1000, true},
        {"/v/a.htm", 8, 1001, false},
        {"/v/a.htm", 9, 1000, false},
        {"/v/A.htm", 8, 1000, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.path);
        const QByteArray *bytes = cache.find(QString::fromLatin1(row.path), row.size, row.modifiedMs);
        ASSERT_EQ(bytes != nullptr, row.found);
        if (bytes)
            EXPECT_EQ(bytes->toStdString(), "<p>a</p>");
    }
    cache.store(QStringLiteral("/v/a.htm"), 2000, "<p>new</p>");
    EXPECT_EQ(cache.find(QStringLiteral("/v/a.htm"), 8, 1000), nullptr);
    ASSERT_NE(cache.find(QStringLiteral("/v/a.htm"), 10, 2000), nullptr);
    EXPECT_EQ(cache.totalBytes(), 10);
}

TEST(StaticFileCache, KeepsNoLargeFileAndMakesRoomByDroppingTheOldest)
{
    StaticFileCache cache;
    const QByteArray tooLarge(StaticFileCache::MaxFileBytes + 1, 'x');
    cache.store(QStringLiteral("/v/large"), 1, tooLarge);
    EXPECT_EQ(cache.find(QStringLiteral("/v/large"), tooLarge.size(), 1), nullptr);

    const QByteArray largest(StaticFileCache::MaxFileBytes, 'y');
    const qint64 fitting = StaticFileCache::MaxTotalBytes / largest.size();
    for (qint64 i = 0; i <= fitting; ++i)
        cache.store(QStringLiteral("/v/%1").arg(i), 1, largest);
    EXPECT_LE(cache.totalBytes(), StaticFileCache::MaxTotalBytes);
    EXPECT_EQ(cache.fileCount(), fitting);
    EXPECT_EQ(cache.find(QStringLiteral("/v/0"), largest.size(), 1), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("/v/1"), largest.size(), 1), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("/v/%1").arg(fitting), largest.size(), 1), nullptr);
}
