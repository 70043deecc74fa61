/*
 * Compares the path resolver with a table of written-out results and with Qt's own path cleaning,
 * so both have to agree on dot parts, doubled separators and backslashes.
 */
#include "service/ResolvePath.h"

#include <QDir>
#include <gtest/gtest.h>

// In "/srv/VDir/..\..\a.js" the backslashes become slashes first, then the two ".." parts remove
// VDir and srv, which leaves "/a.js". Names that merely contain dots, such as ".a", "..b" and
// "c.", are kept.
TEST(ResolvePath, ResolvesDotPartsAndSeparatorsAsTheFolderCleanedWould)
{
    const struct {
        const char *path;
        const char *resolved;
    } cases[] = {
        {"/srv/VDir/file20k.bin", "/srv/VDir/file20k.bin"},
        {"\\srv\\VDir\\a.js", "/srv/VDir/a.js"},
        {"/srv/VDir//a.js", "/srv/VDir/a.js"},
        {"/srv/VDir/./a.js", "/srv/VDir/a.js"},
        {"/srv/VDir/../a.js", "/srv/a.js"},
        {"/srv/VDir/..\\..\\a.js", "/a.js"},
        {"/srv/VDir/sub/", "/srv/VDir/sub"},
        {"/srv/VDir/.", "/srv/VDir"},
        {"/srv/VDir/..", "/srv"},
        {"/srv/VDir/.a/..b/c.", "/srv/VDir/.a/..b/c."},
        {"/", "/"},
        {"//srv/a", "/srv/a"},
        {"", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.path);
        const QString path = QString::fromLatin1(row.path);
        EXPECT_EQ(ResolvePath(path).toStdString(), row.resolved);
        if (!path.isEmpty())
            EXPECT_EQ(ResolvePath(path), QDir::cleanPath(QString(path).replace(u'\\', u'/')));
    }
    // A relative path is resolved against the current folder: "a/.." cancels out and "b" remains
    // below it.
    EXPECT_EQ(ResolvePath(QStringLiteral("a/../b")), QDir::current().absoluteFilePath(QStringLiteral("b")));
}
