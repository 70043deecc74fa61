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

// Every folder the program makes is sticky and the group's to write, whatever the umask;
// what was there before keeps its mode.
TEST(SharedFolder, MakesEachMissingFolderStickyForTheGroup)
{
    QTemporaryDir root;
    setMode(root.path(), 02770);
    const QString folder = root.filePath(QStringLiteral("printed/RegisterPelayanan/2024"));
    const mode_t umask = ::umask(027);
    ASSERT_TRUE(SharedFolder::make(folder));
    ::umask(umask);
    for (const char *made : {"printed", "printed/RegisterPelayanan", "printed/RegisterPelayanan/2024"})
        EXPECT_EQ(modeOf(root.filePath(QLatin1String(made))), 03770u) << made;
    EXPECT_EQ(modeOf(root.path()), 02770u);
    EXPECT_TRUE(SharedFolder::make(folder)) << "a folder that is there is made already";

    QFile file(root.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(SharedFolder::make(file.fileName() + QStringLiteral("/below")));
}

// The folders of this account that its group may write to become sticky; the others, and
// a folder a link leads to, are left as they are.
TEST(SharedFolder, KeepsWhatThisAccountPutThereToItAndFollowsNoLink)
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

    // Files this account put there: only it writes them; a file elsewhere that a link or a
    // second name leads to is left as it is.
    const struct {
        const char *file;
        mode_t before;
        mode_t after;
    } files[] = {
        {"parts/ListLetterhead.json", 0664, 0644},
        {"parts/header/Kop.json", 0660, 0640},
        {"js/app.js", 0666, 0644},
        {"private/notes.txt", 0600, 0600},
    };
    for (const auto &f : files) {
        QFile file(root.filePath(QLatin1String(f.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f.file;
        file.close();
        setMode(file.fileName(), f.before);
    }
    const QString outside = elsewhere.filePath(QStringLiteral("outside.js"));
    QFile(outside).open(QIODevice::WriteOnly);
    setMode(outside, 0664);
    ASSERT_TRUE(QFile::link(outside, root.filePath(QStringLiteral("js/linked.js"))));
    ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(root.filePath(QStringLiteral("js/named.js"))).constData()), 0);

    SharedFolder::keepOwnToThisAccount(root.path());
    for (const auto &c : cases)
        EXPECT_EQ(modeOf(root.filePath(QLatin1String(c.folder))), c.after) << c.folder;
    for (const auto &f : files)
        EXPECT_EQ(modeOf(root.filePath(QLatin1String(f.file))), f.after) << f.file;
    EXPECT_EQ(modeOf(elsewhere.path()), 0770u);
    EXPECT_EQ(modeOf(outside), 0664u);
}
