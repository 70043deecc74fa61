#include "data/SharedFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

void setMode(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

} // namespace

// Every folder the program makes is sticky; what was there before keeps its mode.
TEST(SharedFolder, MakesEachMissingFolderSticky)
{
    QTemporaryDir root;
    setMode(root.path(), 02770);
    const QString folder = root.filePath(QStringLiteral("printed/RegisterPelayanan/2024"));
    ASSERT_TRUE(SharedFolder::make(folder));
    for (const char *made : {"printed", "printed/RegisterPelayanan", "printed/RegisterPelayanan/2024"})
        EXPECT_TRUE(modeOf(root.filePath(QLatin1String(made))) & S_ISVTX) << made;
    EXPECT_EQ(modeOf(root.path()), 02770u);
    EXPECT_TRUE(SharedFolder::make(folder)) << "a folder that is there is made already";

    QFile file(root.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(SharedFolder::make(file.fileName() + QStringLiteral("/below")));
}

// The folders of this account that its group may write to become sticky; the others, and
// a folder a link leads to, are left as they are.
TEST(SharedFolder, MakesOwnGroupWritableFoldersStickyAndFollowsNoLink)
{
    QTemporaryDir root, elsewhere;
    const struct {
        const char *folder;
        mode_t before;
        mode_t after;
    } cases[] = {
        {"parts", 02775, 03775},
        {"parts/header", 02770, 03770},
        {"js", 02755, 02755},
        {"private", 0700, 0700},
        {"kept", 03770, 03770},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(QDir(root.path()).mkpath(QLatin1String(c.folder)));
    for (const auto &c : cases)
        setMode(root.filePath(QLatin1String(c.folder)), c.before);
    setMode(elsewhere.path(), 0770);
    ASSERT_TRUE(QFile::link(elsewhere.path(), root.filePath(QStringLiteral("parts/link"))));

    SharedFolder::makeOwnSticky(root.path());
    for (const auto &c : cases)
        EXPECT_EQ(modeOf(root.filePath(QLatin1String(c.folder))), c.after) << c.folder;
    EXPECT_EQ(modeOf(elsewhere.path()), 0770u);
}
