/*
 * Joins a name to a folder and checks that only a single plain name yields a path, while
 * separators, double dots, drive prefixes and control characters yield an empty optional. Both
 * tests compare with a cleaned absolute path.
 */
#include "text/CheckedFileName.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CheckedFileName, PlacesOnlyAPlainNameInsideTheFolder)
{
    QTemporaryDir folder;
    const QString root = QDir::cleanPath(folder.path());
    const struct {
        // A QString rather than a C string, so that a name can carry a NUL character without
        // ending there.
        QString name;
        bool placed;
    } cases[] = {
        {QStringLiteral("SimakBMN20190105_0930.txt"), true},
        {QStringLiteral("ORM 2019-01-05 Budi.txt"), true},
        {QStringLiteral(".hidden"), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("a..b.txt"), false},
        {QStringLiteral("../outside.txt"), false},
        {QStringLiteral("sub/inside.txt"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("..\\outside.txt"), false},
        {QStringLiteral("C:outside.txt"), false},
        {QStringLiteral("line\nbreak.txt"), false},
        {QStringLiteral("tab\t.txt"), false},
        {QString(QChar(0x7F)) + QStringLiteral("x.txt"), false},
        {QString(QChar(0x85)) + QStringLiteral("x.txt"), false},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral(".txt"), false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name.toStdString());
        const auto path = CheckedFileName::inFolder(folder.path(), row.name);
        ASSERT_EQ(path.has_value(), row.placed);
        if (path)
            EXPECT_EQ(*path, root + u'/' + row.name);
    }
}

TEST(CheckedFileName, ARelativeFolderStillKeepsTheFileInside)
{
    // The folder cleans to export and is then taken from the current directory. The test does not
    // create it.
    const auto path = CheckedFileName::inFolder(QStringLiteral("export/../export"), QStringLiteral("a.txt"));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("export/a.txt"))));
}
