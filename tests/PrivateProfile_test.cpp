/*
 * Checks how PrivateProfile reads and rewrites settings files of sections and keys. Tests put
 * exact bytes into a file in a temporary folder, read or write through a profile on its path, then
 * compare the raw bytes, since line ends, comments and spelling have to survive. Others look at
 * what the system sees: owner, mode, and the content left after a failed save. Some change state
 * of the whole process, such as the umask, a size limit or a signal handler, and put it back
 * before they end.
 */
#include "data/PrivateProfile.h"

#include "data/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test has its own folder. The settings file does not exist until a test or a profile writes
// it.
class PrivateProfileTest : public testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Setting.ini")); }
    // Replaces the whole file and writes the bytes as given, without text mode, so CR LF and bytes
    // of other code pages stay as they are.
    void writeFile(const QByteArray &content) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A file that cannot be opened reads as empty, the same as an empty one.
    QByteArray fileContent() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// Written by another program: comments, blank lines, other sections, blanks around
// "=", a quoted text, odd letter case, a byte of another code page and CR LF line ends.
const QByteArray ForeignFile = "; printers of the ward (Ruang Anggrek \xe9)\r\n"
                               "[Printer]\r\n"
                               "Kwitansi = EPSON LX-310~\r\n"
                               "  Tracer1=\"  Zebra ~\"\r\n"
                               "\r\n"
                               "[koneksi]\r\n"
                               "A=db.rs.local~\r\n"
                               "a=second~\r\n"
                               "[Printer]\r\n"
                               "Billing=shadowed~\r\n";

TEST_F(PrivateProfileTest, ReadsAFileWrittenByAnotherProgram)
{
    writeFile(ForeignFile);
    const PrivateProfile profile(path());
    // Names match in any letter case, blanks around key and value are dropped, and quotes are
    // taken off while the blanks inside them stay. Of equal sections or keys only the first
    // counts, so "Billing" in the second [Printer] gives the default.
    const struct {
        const char *section, *key, *expected;
    } cases[] = {
        {"Printer", "Kwitansi", "EPSON LX-310~"},
        {"PRINTER", "kwitansi", "EPSON LX-310~"},
        {"Printer", "Tracer1", "  Zebra ~"},
        {"Koneksi", "a", "db.rs.local~"},          // first of two equal keys
        {"Printer", "Billing", "(default)"},       // only in the second, ignored section
        {"Printer", "; printers of the ward (Ruang Anggrek", "(default)"},
        {"Koneksi", "Kwitansi", "(default)"},
        {"Nothing", "a", "(default)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(profile.readString(c.section, c.key, "(default)").toStdString(), c.expected);
    }
    // Keys come in the file's order and spelling, without the comment line. "A" and "a" are one
    // key, listed once as first written.
    EXPECT_EQ(profile.keys("printer"), (QStringList{"Kwitansi", "Tracer1"}));
    EXPECT_EQ(profile.keys("Koneksi"), QStringList{"A"});
    EXPECT_TRUE(profile.keys("Nothing").isEmpty());
}

TEST_F(PrivateProfileTest, MissingFileGivesTheDefault)
{
    EXPECT_EQ(PrivateProfile(path()).readString("Printer", "Kwitansi", "Empty").toStdString(), "Empty");
}

TEST_F(PrivateProfileTest, WritesChangeOnlyTheirLineAndKeepCrLf)
{
    writeFile(ForeignFile);
    const PrivateProfile profile(path());
    // Everything up to the "=" stays as it was, including the key's spelling and the blank before
    // the sign; what follows is replaced. So "Kwitansi = EPSON LX-310~" becomes "Kwitansi =HP
    // LaserJet~".
    ASSERT_TRUE(profile.writeString("printer", "KWITANSI", "HP LaserJet~"));
    // A new key goes after the last filled line of its section, before the blank line that sets
    // off the next one. A section that is missing is added at the end of the file.
    ASSERT_TRUE(profile.writeString("Printer", "LabelPasien", "Zebra GK420~"));
    ASSERT_TRUE(profile.writeString("Koneksi", "e", "simrs~"));
    ASSERT_TRUE(profile.writeString("Kasir", "x", "1~"));
    // The byte \xe9 must come back unchanged, which it would not if the file were decoded and
    // encoded again as UTF-8.
    EXPECT_EQ(fileContent().toStdString(), "; printers of the ward (Ruang Anggrek \xe9)\r\n"
                                           "[Printer]\r\n"
                                           "Kwitansi =HP LaserJet~\r\n"
                                           "  Tracer1=\"  Zebra ~\"\r\n"
                                           "LabelPasien=Zebra GK420~\r\n"
                                           "\r\n"
                                           "[koneksi]\r\n"
                                           "A=db.rs.local~\r\n"
                                           "a=second~\r\n"
                                           "e=simrs~\r\n"
                                           "[Printer]\r\n"
                                           "Billing=shadowed~\r\n"
                                           "[Kasir]\r\n"
                                           "x=1~\r\n");
}

TEST_F(PrivateProfileTest, WriteCreatesTheFileAndReadsBackEveryValue)
{
    const PrivateProfile profile(path());
    // Reading drops outer blanks and one pair of quotes, so values that have them must be written
    // in a way that survives it. The stored empty text must read as empty and not as the default.
    const QString values[] = {"EPSON LX-310~", "~", "  leading blanks~", "\"quoted\"", "a=b=c~", ""};
    for (const QString &value : values) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_TRUE(profile.writeString("Printer", "Kwitansi", value));
        EXPECT_EQ(profile.readString("Printer", "Kwitansi", "Empty"), value);
    }
    // Six writes to one key, the first into a missing file, must leave a single section.
    EXPECT_EQ(fileContent().count("[Printer]"), 1);
}

TEST_F(PrivateProfileTest, AFileWithoutFinalLineEndGetsItsNewSectionOnANewLine)
{
    writeFile("[Printer]\nKwitansi=A~");
    const PrivateProfile profile(path());
    ASSERT_TRUE(profile.writeString("Koneksi", "a", "host~"));
    // The last line gets its line end first, or the new section would be joined to "A~". The added
    // lines take the file's plain LF, not CR LF.
    EXPECT_EQ(fileContent().toStdString(), "[Printer]\nKwitansi=A~\n[Koneksi]\na=host~\n");
}

TEST_F(PrivateProfileTest, AFolderThatDoesNotExistIsReportedAsNotWritten)
{
    QString why;
    // The profile does not make missing folders: it returns false and puts the reason into the
    // last argument.
    EXPECT_FALSE(PrivateProfile(dir.filePath("missing/Setting.ini")).writeString("Printer", "Kwitansi", "A~", &why));
    EXPECT_FALSE(why.isEmpty());
}

// The program-folder file of an installed workstation: the group's (root:users 0660)
// in a folder only root may write to. A member of the group saves it there, and
// whoever saves it, root included, it stays the group's file.
TEST_F(PrivateProfileTest, AnExistingFileKeepsItsOwnerGroupAndModeInAFolderNotWritable)
{
    writeFile("[Koneksi]\na=db~\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0660), 0);
    // Only root may give a file away. With a foreign owner set, a save by root that replaced the
    // file with a new one would show in the ids compared below.
    if (::geteuid() == 0)
        ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), 65534, 100), 0);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);
    const QByteArray folder = QFile::encodeName(dir.path());
    // Without write permission on the folder, an ordinary user can neither create a file beside
    // this one nor rename one over it, so the save has to go into the existing file.
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);

    QString why;
    // The result is only kept here and asserted after the folder is writable again; leaving the
    // test earlier would keep the temporary folder from being removed.
    const bool written = PrivateProfile(path()).writeString("Koneksi", "a", "10.0.0.7~", &why);
    ::chmod(folder.constData(), 0755);
    ASSERT_TRUE(written) << why.toStdString();
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // The mask drops the file type bits, which st_mode holds together with the permissions.
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(fileContent().toStdString(), "[Koneksi]\na=10.0.0.7~\n");
}

// A disk that fills up in the middle of a save: the file keeps what it held.
TEST_F(PrivateProfileTest, ASaveThatCannotBeWrittenWholeLeavesTheOldContent)
{
    const QByteArray old = "[Koneksi]\na=db~\nb=5432~\n";
    writeFile(old);
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // makes the write fail with an error the profile can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The old content has 24 bytes, so the limit is 32: enough for the old text but far too little
    // for the new value of 301 characters. Only the soft limit is lowered, since a process without
    // privileges could not raise the hard one again.
    const rlimit small {rlim_t(old.size() + 8), saved.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString why;
    // Limit and handler are put back before the checks, because the limit holds for every file the
    // process writes, including a log of the results.
    const bool written = PrivateProfile(path()).writeString("Koneksi", "a", QString(300, u'x') + "~", &why);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(fileContent().toStdString(), old.toStdString());
}

} // namespace

TEST_F(PrivateProfileTest, ReadsAndWritesAFileWhoseLinesEndDifferently)
{
    writeFile("[Koneksi]\na=db~\nb=5432~\r\n[Printer]\r\nKwitansi=EPSON~\r\n");
    const PrivateProfile profile(path());
    // The first line ends in LF alone and the key read next in CR LF; neither value may keep a
    // stray carriage return.
    EXPECT_EQ(profile.readString(QStringLiteral("Koneksi"), QStringLiteral("a"), {}).toStdString(), "db~");
    EXPECT_EQ(profile.readString(QStringLiteral("Printer"), QStringLiteral("Kwitansi"), {}).toStdString(), "EPSON~");

    // The changed line keeps its own CR LF although the line before it ends in LF, and the key
    // added to [Printer] ends like the lines there.
    ASSERT_TRUE(profile.writeString(QStringLiteral("Koneksi"), QStringLiteral("b"), QStringLiteral("6543~")));
    ASSERT_TRUE(profile.writeString(QStringLiteral("Printer"), QStringLiteral("Tracer1"), QStringLiteral("Zebra~")));
    EXPECT_EQ(fileContent().toStdString(), "[Koneksi]\na=db~\nb=6543~\r\n[Printer]\r\nKwitansi=EPSON~\r\nTracer1=Zebra~\r\n");
}

// A settings file the program makes where every user's program saves it (the drive root's
// and the program folder's Setting.ini) the group may write; any other is made with the
// process's umask, which leaves the group reading it.
TEST_F(PrivateProfileTest, ANewFileIsTheGroupsToWriteOnlyWhereEveryUserSavesIt)
{
    ProgramPaths::setDriveRoot(dir.filePath(QStringLiteral("drive")));
    ProgramPaths::setAppDir(dir.filePath(QStringLiteral("app")));
    // Both the folder and the name count: a Setting.ini below the drive root and another file
    // directly in it are ordinary files.
    const struct {
        const char *file;
        mode_t mode;
    } cases[] = {
        {"drive/Setting.ini", 0660},
        {"app/Setting.ini", 0660},
        {"drive/preview/Setting.ini", 0640},
        {"drive/Other.ini", 0640},
    };
    // Under 027 a file made with 0666 comes out as 0640. The 0660 expected of the shared files
    // would lose its group write bit too, so it has to be set past the umask. The old mask is kept
    // because it belongs to the whole process.
    const mode_t umask = ::umask(027);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = dir.filePath(QLatin1String(c.file));
        // The folder has to be made first, since a write into a missing one fails.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QString why;
        EXPECT_TRUE(PrivateProfile(file).writeString("Printer", "Kwitansi", "A~", &why)) << why.toStdString();
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
    }
    ::umask(umask);
}
