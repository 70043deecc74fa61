// The program as a workstation gets it: installed with cmake --install into a folder of its
// own (DESTDIR), started from there, and built into the Debian package.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include "BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Prefix = QStringLiteral(TOLVANE_INSTALL_PREFIX);

struct Finished {
    int exitCode = -1;
    QString output;
};

Finished run(const QString &program, const QStringList &arguments, const QString &destdir = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!destdir.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), destdir);
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    if (!process.waitForFinished(Patience::UntilHungMs)) {
        process.kill();
        process.waitForFinished();
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, output};
}

// Installs this build under destdir, as a workstation's root would have it.
void installInto(const QString &destdir)
{
    const Finished install = run(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(TOLVANE_BUILD_DIR)}, destdir);
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void replaceIn(const QString &path, const QByteArray &before, const QByteArray &after)
{
    QByteArray content = contentOf(path);
    ASSERT_TRUE(content.contains(before)) << path.toStdString();
    content.replace(before, after);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The content of a file the package made, replaced as an administrator's editor would.
void rewrite(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

// The files of a folder, relative to it, sorted.
QStringList filesUnder(const QString &folder, const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// One patient's registration, whose label each test prints.
const char *const OneRegistration = "INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L');"
                                    "INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir) VALUES"
                                    " (1, '000101', 'Ahmad Fauzi', 1, '1980-03-02');"
                                    "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi) VALUES"
                                    " ('p1', '2403050001', 1, '2024-03-05 08:15');";
const char *const LabelRequest = "/printvb/Pendaftaran?cetak-labelpasien=1&norec=2403050001&view=false&qty=1";

const QStringList DefinitionFiles{QStringLiteral("*.json"), QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                                  QStringLiteral("*.bmp")};

class InstalledProgram : public DocumentTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(destdir_.isValid());
        installInto(destdir_.path());
        givenRows(QLatin1String(OneRegistration));
        for (const char *key : {"LabelPasien", "BuktiPendaftaran"})
            usePrinterFolder(QLatin1String(key));
        program.useInstalledProgram(programFolder() + QStringLiteral("/tolvane"));
        DocumentTest::SetUp();
    }

    QString programFolder() const { return destdir_.path() + Prefix; }

    QTemporaryDir destdir_;
};

} // namespace

TEST_F(InstalledProgram, PrintsWithTheDefinitionsOfItsOwnFolder)
{
    const QString reports = programFolder() + QStringLiteral("/reports");
    EXPECT_EQ(filesUnder(reports, DefinitionFiles), filesUnder(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"), DefinitionFiles));

    // A hospital's edit of an installed definition is what prints.
    replaceIn(reports + QStringLiteral("/Cr_cetakLabel.json"), R"("format": "dd/MM/yyyy")", R"("format": "yyyy.MM.dd")");
    EXPECT_EQ(request(LabelRequest),
              R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
    const QStringList printed = printedTexts(QStringLiteral("LabelPasien"));
    ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
    EXPECT_TRUE(printed[0].contains(QStringLiteral("AHMAD FAUZI")));
    EXPECT_TRUE(printed[0].contains(QStringLiteral("1980.03.02"))) << printed[0].toStdString();

    // The hospital's own copy at the drive root, which no installation overwrites, comes first.
    const QString hospitals = program.driveRoot() + QStringLiteral("/reports");
    ASSERT_TRUE(QDir().mkpath(hospitals));
    ASSERT_TRUE(QFile::copy(reports + QStringLiteral("/Cr_cetakLabel.json"), hospitals + QStringLiteral("/Cr_cetakLabel.json")));
    replaceIn(hospitals + QStringLiteral("/Cr_cetakLabel.json"), R"("format": "yyyy.MM.dd")", R"("format": "yyyy-MM-dd")");
    EXPECT_EQ(request(LabelRequest),
              R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
    const QStringList again = printedTexts(QStringLiteral("LabelPasien"));
    ASSERT_EQ(again.size(), 2) << program.output().toStdString();
    EXPECT_TRUE(again[1].contains(QStringLiteral("1980-03-02"))) << again[1].toStdString();
}

// A part the hospital changed at the drive root is what the definitions the program ships
// print, though its own folder has every part beside them.
TEST_F(InstalledProgram, APartChangedAtTheDriveRootServesTheShippedDefinitions)
{
    const QString shipped = programFolder() + QStringLiteral("/reports/parts/SlipLetterhead.json");
    ASSERT_TRUE(QFile::exists(shipped));
    const QString hospitals = program.driveRoot() + QStringLiteral("/reports/parts");
    ASSERT_TRUE(QDir().mkpath(hospitals));
    ASSERT_TRUE(QFile::copy(shipped, hospitals + QStringLiteral("/SlipLetterhead.json")));
    replaceIn(hospitals + QStringLiteral("/SlipLetterhead.json"), R"("text": "RSUD WENHAVEN")", R"("text": "RSUD KOTA LAMA")");
    EXPECT_EQ(request("/printvb/Pendaftaran?cetak-buktipendaftaran=1&norec=2403050001&petugas=&view=false"),
              R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
    const QStringList printed = printedTexts(QStringLiteral("BuktiPendaftaran"));
    ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
    EXPECT_TRUE(printed[0].contains(QStringLiteral("BUKTI PENDAFTARAN"))) << printed[0].toStdString();
    EXPECT_TRUE(printed[0].contains(QStringLiteral("RSUD KOTA LAMA"))) << printed[0].toStdString();
    EXPECT_FALSE(printed[0].contains(QStringLiteral("RSUD WENHAVEN"))) << printed[0].toStdString();
}

// A second copy on the same workstation (the autostart entry and the user unit both on):
// it ends saying why, in the log the first one writes, and claims no start of its own.
TEST_F(InstalledProgram, ASecondInstanceOnATakenPortLogsItsFailureAndNoStart)
{
    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.setWorkingDirectory(program.root());
    second.start(programFolder() + QStringLiteral("/tolvane"),
                 {QStringLiteral("--headless"), QStringLiteral("--drive-root"), program.driveRoot(), QStringLiteral("--port"),
                  QString::number(program.port())});
    ASSERT_TRUE(second.waitForFinished(Patience::UntilHungMs));
    const QString output = QString::fromLocal8Bit(second.readAll());
    EXPECT_EQ(second.exitCode(), 1) << output.toStdString();
    const QString cause = QStringLiteral("Cannot listen on port %1").arg(program.port());
    EXPECT_TRUE(output.contains(cause)) << output.toStdString();

    const QStringList lines = program.logLines();
    ASSERT_EQ(lines.size(), 2) << program.log().toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("DuvaServer service started")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral(", -1, , 5, 0, FAILED, :1237 ") + cause)) << lines[1].toStdString();
}

// The program is built with Debian's hardening flags: a position-independent program with
// a stack protector and fortified libc calls, whose relocations are read-only and bound at
// start.
TEST(Installation, TheInstalledProgramIsHardened)
{
    QTemporaryDir destdir;
    installInto(destdir.path());
    const QString programFile = destdir.path() + Prefix + QStringLiteral("/tolvane");
    const struct {
        const char *option;
        QRegularExpression shows;
    } cases[] = {
        {"--file-header", QRegularExpression(QStringLiteral("Type: +DYN \\(Position-Independent Executable"))},
        {"--program-headers", QRegularExpression(QStringLiteral("\\bGNU_RELRO\\b"))},
        {"--dynamic", QRegularExpression(QStringLiteral("\\(FLAGS\\) +.*\\bBIND_NOW\\b"))},
        {"--dynamic", QRegularExpression(QStringLiteral("\\(FLAGS_1\\) +Flags:.*\\bNOW\\b"))},
        {"--dyn-syms", QRegularExpression(QStringLiteral("\\b__stack_chk_fail\\b"))},
        {"--dyn-syms", QRegularExpression(QStringLiteral("\\b__[a-z]+_chk\\b"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        const Finished read = run(QStringLiteral("readelf"), {QStringLiteral("--wide"), QLatin1String(c.option), programFile});
        ASSERT_EQ(read.exitCode, 0) << read.output.toStdString();
        EXPECT_TRUE(c.shows.match(read.output).hasMatch()) << c.shows.pattern().toStdString();
    }
}

TEST(Installation, AnUpgradeLeavesTheWorkstationsSettingsAlone)
{
    QTemporaryDir destdir;
    installInto(destdir.path());
    const QString settings = destdir.path() + Prefix + QStringLiteral("/Setting.ini");
    EXPECT_FALSE(QFile::exists(settings)) << "the installer wrote a Setting.ini";

    const QByteArray workstation = "[Koneksi]\r\na=db.rs.local~\r\n";
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(workstation);
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    installInto(destdir.path());
    EXPECT_EQ(contentOf(settings), workstation);
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::WriteGroup), QFile::ReadGroup | QFile::WriteGroup);
}

TEST(Installation, AutostartEntryAndUserUnitAreValid)
{
    QTemporaryDir destdir;
    installInto(destdir.path());
    const QString programFile = Prefix + QStringLiteral("/tolvane");

    const QString entry = destdir.path() + QStringLiteral("/etc/xdg/autostart/tolvane.desktop");
    const Finished validated = run(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(validated.exitCode, 0);
    EXPECT_EQ(validated.output, QString());
    // The documents print in an Indonesian workstation's regional settings whatever the session's.
    EXPECT_TRUE(contentOf(entry).contains("\nExec=env LANG=id_ID.UTF-8 LC_ALL=id_ID.UTF-8 " + programFile.toUtf8()
                                          + " --drive-root /var/lib/tolvane\n"));

    // systemd checks that the program exists, so the copy it verifies points into DESTDIR.
    const QString unit = destdir.path() + QStringLiteral("/etc/systemd/user/tolvane.service");
    const QByteArray unitText = contentOf(unit);
    EXPECT_TRUE(unitText.contains("\nExecStart=" + programFile.toUtf8() + " --headless --drive-root /var/lib/tolvane\n"));
    EXPECT_TRUE(unitText.contains("\nRestart=on-failure\n"));
    // A start that keeps failing is not tried forever.
    EXPECT_TRUE(unitText.contains("\nStartLimitBurst=3\n"));
    EXPECT_TRUE(unitText.contains("\nEnvironment=LANG=id_ID.UTF-8 LC_ALL=id_ID.UTF-8\n"));
    // systemd-analyze needs its folder in /run, which only root makes where systemd is not running.
    if (!QFileInfo::exists(QStringLiteral("/run/systemd")) && ::access("/run", W_OK) != 0)
        GTEST_SKIP() << "systemd-analyze verify needs /run/systemd/, which systemd is not running to make and this user may not";
    const QString verifiable = destdir.filePath(QStringLiteral("tolvane.service"));
    QFile copy(verifiable);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(QByteArray(unitText).replace("ExecStart=" + programFile.toUtf8(),
                                            "ExecStart=" + (destdir.path() + programFile).toUtf8()));
    copy.close();
    const Finished verified = run(QStringLiteral("systemd-analyze"), {QStringLiteral("verify"), verifiable});
    EXPECT_EQ(verified.exitCode, 0);
    EXPECT_EQ(verified.output, QString());
}

namespace {

// Packs a build (this one unless told) into folder; the package's path, or "" (with a
// failure) when cpack fails.
QString packInto(const QString &folder, const QString &buildFolder = QStringLiteral(TOLVANE_BUILD_DIR))
{
    const Finished built = run(QStringLiteral(CPACK_COMMAND),
                               {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                buildFolder + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), folder});
    EXPECT_EQ(built.exitCode, 0) << built.output.toStdString();
    const QStringList debs = QDir(folder).entryList({QStringLiteral("tolvane_*.deb")}, QDir::Files);
    EXPECT_EQ(debs.size(), 1) << built.output.toStdString();
    return debs.size() == 1 ? QDir(folder).filePath(debs[0]) : QString();
}

} // namespace

TEST(Installation, PackageDependsOnWhatTheProgramNeedsAndHoldsItsFiles)
{
    QTemporaryDir packages;
    const QString deb = packInto(packages.path());
    ASSERT_FALSE(deb.isEmpty());

    const Finished version = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Version")});
    EXPECT_EQ(version.output.trimmed(), QStringLiteral(TOLVANE_VERSION));

    const Finished info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Depends")});
    ASSERT_EQ(info.exitCode, 0) << info.output.toStdString();
    for (const char *package : {"libqt6core6", "libqt6widgets6", "libqt6printsupport6", "libqt6sql6 ", "libqt6sql6-psql",
                                "libqt6network6", "libcups2", "libsodium23", "fonts-wine", "locales",
                                "fonts-dejavu-core", "fonts-liberation2"})
        EXPECT_TRUE(info.output.contains(QLatin1String(package))) << package << " not in " << info.output.toStdString();
    // Printing needs a scheduler, here or on the server client.conf names, and lpstat.
    const Finished recommends = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Recommends")});
    EXPECT_EQ(recommends.output.trimmed(), QStringLiteral("cups, cups-client"));
    const Finished control = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), deb});
    EXPECT_TRUE(control.output.contains(QStringLiteral(" postinst"))) << control.output.toStdString();
    const Finished conffiles = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), deb, QStringLiteral("conffiles")});
    EXPECT_EQ(conffiles.output, QStringLiteral("/etc/xdg/autostart/tolvane.desktop\n/etc/systemd/user/tolvane.service\n"));

    const Finished contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.output.toStdString();
    for (const QString &file : {Prefix + QStringLiteral("/tolvane"), Prefix + QStringLiteral("/reports/Cr_cetakLabel.json"),
                                Prefix + QStringLiteral("/reports/parts/Letterhead.json"),
                                Prefix + QStringLiteral("/Formulir RL 1.1.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 1.3.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.15.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 2.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.2.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.3.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.6.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.7.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.8.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.9.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.10.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.11.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.12.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.13.xlsx"),
                                Prefix + QStringLiteral("/Formulir RL 3.14.xlsx"),
                                QStringLiteral("/etc/xdg/autostart/tolvane.desktop"),
                                Prefix + QStringLiteral("/VDir/index.htm"),
                                QStringLiteral("/usr/share/doc/tolvane/copyright"),
                                QStringLiteral("/usr/share/doc/tolvane/changelog.gz"),
                                QStringLiteral("/etc/systemd/user/tolvane.service")})
        EXPECT_TRUE(contents.output.contains(QStringLiteral(" .") + file + QLatin1Char('\n'))) << file.toStdString();
    EXPECT_FALSE(contents.output.contains(QStringLiteral("Setting.ini")));
    // /opt is the system's (base-files makes it): the package holds only its folder there.
    EXPECT_FALSE(contents.output.contains(QStringLiteral(" ./opt/\n"))) << contents.output.toStdString();

    // Debian's checks: none fails but that the program folder is in /opt.
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        return;
    const Finished lintian = run(QStringLiteral("lintian"), {QStringLiteral("--suppress-tags"), QStringLiteral("dir-or-file-in-opt"), deb});
    const QStringList complaints =
        lintian.output.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^[EW]: ")));
    EXPECT_TRUE(complaints.isEmpty()) << lintian.output.toStdString();
}

// A build folder whose first configure stopped for want of its packages (scripts/build
// before scripts/setup) packs the program into its folder in /opt all the same, and puts
// nothing into /usr/local.
TEST(Installation, APackageOfAFolderFirstConfiguredWithoutItsPackagesLivesInTheProgramFolder)
{
    QTemporaryDir folder;
    const QString build = folder.filePath(QStringLiteral("build"));
    const QStringList configure{QStringLiteral("-S"), QStringLiteral(TOLVANE_SOURCE_DIR), QStringLiteral("-B"), build,
                                QStringLiteral("-G"), QStringLiteral("Ninja")};
    // Without Qt the configure stops right after the project's start, as on a fresh machine.
    const Finished first = run(QStringLiteral(CMAKE_COMMAND), configure + QStringList{QStringLiteral("-DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON")});
    ASSERT_NE(first.exitCode, 0) << first.output.toStdString();
    // Packed without building it all again: the program and the files it runs with are this build's.
    const Finished second = run(QStringLiteral(CMAKE_COMMAND), configure + QStringList{QStringLiteral("-DCMAKE_DISABLE_FIND_PACKAGE_Qt6=OFF"),
                                                                                   QStringLiteral("-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON")});
    ASSERT_EQ(second.exitCode, 0) << second.output.toStdString();
    const QDir built(QStringLiteral(TOLVANE_BUILD_DIR));
    for (const QString &file : built.entryList({QStringLiteral("tolvane"), QStringLiteral("Formulir RL *.xlsx")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(built.filePath(file), build + QLatin1Char('/') + file)) << file.toStdString();

    QTemporaryDir packages;
    const QString deb = packInto(packages.path(), build);
    ASSERT_FALSE(deb.isEmpty());
    const Finished contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.output.toStdString();
    const QRegularExpression entry(QStringLiteral(" \\.(/\\S.*)$"), QRegularExpression::MultilineOption);
    QStringList files;
    for (auto it = entry.globalMatch(contents.output); it.hasNext();)
        files << it.next().captured(1);
    EXPECT_TRUE(files.contains(QStringLiteral("/opt/tolvane/tolvane"))) << contents.output.toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("/opt/tolvane/reports/Cr_cetakLabel.json"))) << contents.output.toStdString();
    for (const QString &file : files) {
        const bool ours = file.startsWith(QStringLiteral("/opt/")) || file.startsWith(QStringLiteral("/etc/"))
                          || file.startsWith(QStringLiteral("/usr/share/doc/tolvane")) || file == QStringLiteral("/usr/")
                          || file == QStringLiteral("/usr/share/") || file == QStringLiteral("/usr/share/doc/");
        EXPECT_TRUE(ours) << file.toStdString();
    }
    const Finished extracted = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), deb, packages.filePath(QStringLiteral("tree"))});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.output.toStdString();
    EXPECT_TRUE(contentOf(packages.filePath(QStringLiteral("tree/etc/systemd/user/tolvane.service")))
                    .contains("\nExecStart=/opt/tolvane/tolvane "));
    EXPECT_TRUE(contentOf(packages.filePath(QStringLiteral("tree/etc/xdg/autostart/tolvane.desktop"))).contains(" /opt/tolvane/tolvane "));
}

namespace {

// A workstation's root of its own for dpkg (--root): its package database and the /opt
// base-files makes, with the package's scripts run from outside it (DPKG_ROOT), since it
// holds no shell.
class DpkgRoot {
public:
    DpkgRoot()
    {
        EXPECT_TRUE(QDir().mkpath(root_.filePath(QStringLiteral("opt"))));
        for (const char *folder : {"info", "updates", "triggers"})
            EXPECT_TRUE(QDir().mkpath(adminDir() + QLatin1Char('/') + QLatin1String(folder)));
        for (const char *file : {"status", "available"})
            rewrite(adminDir() + QLatin1Char('/') + QLatin1String(file), {});
    }

    QString path() const { return root_.path(); }
    QString adminDir() const { return root_.filePath(QStringLiteral("var/lib/dpkg")); }

    // Installs or upgrades; an administrator's answer to a changed default would be to
    // keep the file, so dpkg never waits for one.
    Finished dpkg(const QStringList &arguments) const
    {
        return run(QStringLiteral("dpkg"), QStringList{QStringLiteral("--root=") + path(),
                                                       QStringLiteral("--force-script-chrootless"),
                                                       QStringLiteral("--force-depends"), QStringLiteral("--force-confold"),
                                                       QStringLiteral("--force-confdef")}
                                               + arguments);
    }

    QString installedVersion() const
    {
        return run(QStringLiteral("dpkg-query"), {QStringLiteral("--admindir=") + adminDir(), QStringLiteral("--show"),
                                                  QStringLiteral("--showformat=${Version}"), QStringLiteral("tolvane")})
            .output;
    }

private:
    QTemporaryDir root_;
};

// The package again with a later version: what the next commit's build would be.
QString withLaterVersion(const QString &deb, const QString &folder)
{
    const QString tree = folder + QStringLiteral("/tree");
    EXPECT_EQ(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--raw-extract"), deb, tree}).exitCode, 0);
    replaceIn(tree + QStringLiteral("/DEBIAN/control"), "\nVersion: " TOLVANE_VERSION "\n", "\nVersion: " TOLVANE_VERSION ".1\n");
    const QString later = folder + QStringLiteral("/later.deb");
    const Finished built = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--root-owner-group"), QStringLiteral("--build"), tree, later});
    EXPECT_EQ(built.exitCode, 0) << built.output.toStdString();
    // As the build packs it: without an entry of /opt.
    const Finished dropped = run(QStringLiteral("python3"), {QStringLiteral(TOLVANE_SOURCE_DIR "/packaging/drop-folder-entry.py"), later,
                                                             QStringLiteral("./opt/")});
    EXPECT_EQ(dropped.exitCode, 0) << dropped.output.toStdString();
    return later;
}

// This build's package and the next commit's, in a folder of their own.
struct TwoVersions {
    QTemporaryDir folder;
    QString deb = packInto(folder.path());
    QString later = deb.isEmpty() ? QString() : withLaterVersion(deb, folder.path());
};

} // namespace

// The autostart entry and the user unit are the administrator's: an edit (autostart turned
// off) stays over an upgrade, and a purge removes them with the drive root.
TEST(Installation, AnUpgradeKeepsTheAdministratorsEditOfTheAutostartEntryAndTheUnit)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "dpkg installs with the package's owners: run the tests as root for it";
    const TwoVersions packages;
    ASSERT_FALSE(packages.later.isEmpty());
    const QString &later = packages.later;
    const DpkgRoot root;
    const Finished installed = root.dpkg({QStringLiteral("--install"), packages.deb});
    ASSERT_EQ(installed.exitCode, 0) << installed.output.toStdString();
    const QString entry = root.path() + QStringLiteral("/etc/xdg/autostart/tolvane.desktop");
    const QString unit = root.path() + QStringLiteral("/etc/systemd/user/tolvane.service");
    const QByteArray entryEdited = contentOf(entry) + "Hidden=true\n";
    const QByteArray unitEdited = QByteArray(contentOf(unit)).replace("RestartSec=5", "RestartSec=30");
    rewrite(entry, entryEdited);
    rewrite(unit, unitEdited);

    const Finished upgraded = root.dpkg({QStringLiteral("--install"), later});
    ASSERT_EQ(upgraded.exitCode, 0) << upgraded.output.toStdString();
    EXPECT_EQ(root.installedVersion(), QStringLiteral(TOLVANE_VERSION ".1"));
    EXPECT_EQ(contentOf(entry), entryEdited);
    EXPECT_EQ(contentOf(unit), unitEdited);
    EXPECT_TRUE(QFile::exists(root.path() + QStringLiteral("/var/lib/tolvane/VDir/index.htm")));

    const Finished purged = root.dpkg({QStringLiteral("--purge"), QStringLiteral("tolvane")});
    ASSERT_EQ(purged.exitCode, 0) << purged.output.toStdString();
    for (const QString &gone : {entry, unit, root.path() + QStringLiteral("/var/lib/tolvane"), root.path() + Prefix})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    EXPECT_TRUE(QFileInfo(root.path() + QStringLiteral("/opt")).isDir()) << "the purge removed /opt";
}

namespace {

Finished git(const QString &repository, const QStringList &arguments)
{
    return run(QStringLiteral("git"), QStringList{QStringLiteral("-C"), repository, QStringLiteral("-c"),
                                                  QStringLiteral("user.name=Tolvane"), QStringLiteral("-c"),
                                                  QStringLiteral("user.email=tolvane@localhost")}
                                          + arguments);
}

QString versionOf(const QString &checkout)
{
    const Finished version = run(QStringLiteral(CMAKE_COMMAND),
                                 {QStringLiteral("-DSOURCE_DIR=") + checkout, QStringLiteral("-DBASE_VERSION=1.0"),
                                  QStringLiteral("-P"), QStringLiteral(TOLVANE_SOURCE_DIR "/cmake/TolvaneVersion.cmake")});
    EXPECT_EQ(version.exitCode, 0) << version.output.toStdString();
    return version.output.trimmed();
}

} // namespace

// Each build carries the version of its commit, and the package of a later commit is a
// newer version to dpkg, so installing it upgrades the one before; --help shows it, also
// on a console without a display.
TEST(Installation, EachCommitBuildsANewerVersionAsDpkgComparesThem)
{
    QTemporaryDir checkout;
    ASSERT_EQ(git(checkout.path(), {QStringLiteral("init"), QStringLiteral("-q")}).exitCode, 0);
    QStringList versions;
    for (int commit = 0; commit < 10; ++commit) {
        ASSERT_EQ(git(checkout.path(), {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"),
                                        QStringLiteral("-m"), QString::number(commit)})
                      .exitCode,
                  0);
        versions << versionOf(checkout.path());
    }
    for (qsizetype i = 1; i < versions.size(); ++i) {
        SCOPED_TRACE(versions[i - 1].toStdString() + " < " + versions[i].toStdString());
        EXPECT_EQ(run(QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), versions[i - 1], QStringLiteral("lt"),
                                               versions[i]})
                      .exitCode,
                  0);
    }
    EXPECT_TRUE(versions[9].startsWith(QStringLiteral("1.0.10+g"))) << versions[9].toStdString();

    QTemporaryDir destdir;
    installInto(destdir.path());
    // Asked on a workstation's console, where there is no display.
    QProcess help;
    QProcessEnvironment console = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")})
        console.remove(variable);
    help.setProcessEnvironment(console);
    help.setProcessChannelMode(QProcess::MergedChannels);
    help.start(destdir.path() + Prefix + QStringLiteral("/tolvane"), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(Patience::UntilHungMs));
    const QString helpText = QString::fromLocal8Bit(help.readAll());
    EXPECT_EQ(help.exitCode(), 0) << helpText.toStdString();
    EXPECT_TRUE(helpText.contains(QStringLiteral("Tolvane " TOLVANE_VERSION ","))) << helpText.toStdString();
}

namespace {

// A desktop user of the workstation: a throwaway account of the group users with a home
// of its own, removed again with the object.
class DesktopUser {
public:
    DesktopUser(const QString &name, const QString &home)
        : name_(name), home_(home)
    {
        const Finished added = run(QStringLiteral("useradd"), {QStringLiteral("--gid"), QStringLiteral("users"),
                                                               QStringLiteral("--home-dir"), home, QStringLiteral("--create-home"),
                                                               QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), name});
        added_ = added.exitCode == 0;
        EXPECT_TRUE(added_) << added.output.toStdString();
    }
    ~DesktopUser()
    {
        if (added_)
            run(QStringLiteral("userdel"), {name_});
    }

    // Runs a command as this user; its exit code and output.
    Finished runAs(const QStringList &command) const
    {
        return run(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid"), name_, QStringLiteral("--regid"),
                                                            QStringLiteral("users"), QStringLiteral("--init-groups"),
                                                            QStringLiteral("--")}
                                                    + command);
    }

    // Starts the program as this user and connects the client to it once it answers;
    // false, with what the program wrote in output, when it does not.
    bool serve(QProcess &process, RawHttpClient &client, const QString &programFile, const QString &driveRoot,
               QString &output) const
    {
        const quint16 port = ProgramUnderTest::freePort();
        start(process, programFile, driveRoot, port);
        if (!process.waitForStarted(Patience::UntilHungMs)) {
            output = process.errorString();
            return false;
        }
        const bool answers =
            QTest::qWaitFor([&] { return process.state() != QProcess::Running || client.connectTo(port, 100); }, Patience::UntilHungMs)
            && process.state() == QProcess::Running;
        if (!answers)
            output = QString::fromLocal8Bit(process.readAll());
        return answers;
    }

    // Starts the program as this user, from the drive root as the desktop entry does.
    void start(QProcess &process, const QString &programFile, const QString &driveRoot, quint16 port) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("id_ID.UTF-8"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(driveRoot);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid"), name_, QStringLiteral("--regid"), QStringLiteral("users"),
                       QStringLiteral("--init-groups"), QStringLiteral("--"), programFile, QStringLiteral("--headless"),
                       QStringLiteral("--drive-root"), driveRoot, QStringLiteral("--port"), QString::number(port)});
    }

    const QString &name() const { return name_; }

private:
    QString name_, home_;
    bool added_ = false;
};

struct FileState {
    uid_t owner = 0;
    gid_t group = 0;
    unsigned mode = 0;
};

FileState stateOf(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return {status.st_uid, status.st_gid, unsigned(status.st_mode & 07777)};
}

gid_t usersGroup()
{
    const group *users = ::getgrnam("users");
    return users ? users->gr_gid : gid_t(-1);
}

// Puts at the drive root what an earlier version's programs left there, readable by every
// account (a 0664 file in a 2775 folder), with a link to a file elsewhere and a second name
// of another, which the package must leave as they are; the earlier file's path.
QString leaveWhatAnEarlierVersionLeft(const QString &driveRoot, const QString &elsewhere)
{
    const QString preview = driveRoot + QStringLiteral("/preview");
    EXPECT_TRUE(QDir().mkpath(preview));
    const QString earlier = preview + QStringLiteral("/earlier.pdf");
    rewrite(earlier, "%PDF-1.4\n");
    rewrite(driveRoot + QStringLiteral("/log.txt"), "2024-03-05 08:15:00, -1, , 3, 1, , :1237DuvaServer service stopped\r\n");
    for (const QString &folder : {driveRoot, preview})
        EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), 02775), 0);
    for (const QString &file : {earlier, driveRoot + QStringLiteral("/log.txt")})
        EXPECT_EQ(::chmod(QFile::encodeName(file).constData(), 0664), 0);
    // Root's own folder of scripts in VDir, as an administrator copied it there.
    const QString scripts = driveRoot + QStringLiteral("/VDir/js");
    EXPECT_TRUE(QDir().mkpath(scripts));
    rewrite(scripts + QStringLiteral("/app.js"), "// the hospital's page\n");
    EXPECT_EQ(::chmod(QFile::encodeName(scripts).constData(), 02755), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(scripts + QStringLiteral("/app.js")).constData(), 0644), 0);
    for (const char *name : {"linked", "named"}) {
        const QString outside = elsewhere + QStringLiteral("/outside-") + QLatin1String(name);
        rewrite(outside, "root's own\n");
        EXPECT_EQ(::chmod(QFile::encodeName(outside).constData(), 0644), 0);
    }
    EXPECT_EQ(::symlink(QFile::encodeName(elsewhere + QStringLiteral("/outside-linked")).constData(),
                        QFile::encodeName(preview + QStringLiteral("/link")).constData()), 0);
    EXPECT_EQ(::link(QFile::encodeName(elsewhere + QStringLiteral("/outside-named")).constData(),
                     QFile::encodeName(preview + QStringLiteral("/second-name")).constData()), 0);
    return earlier;
}

// Installs this build under destdir as a workstation of several accounts has it: the
// folders above the drive root open to every account.
void installForEveryAccount(const QTemporaryDir &destdir)
{
    ASSERT_EQ(::chmod(QFile::encodeName(destdir.path()).constData(), 0755), 0);
    installInto(destdir.path());
}

// Runs the package's postinst on the workstation installed under destdir.
void configure(const QString &destdir)
{
    QProcess postinst;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DPKG_ROOT"), destdir);
    postinst.setProcessEnvironment(environment);
    postinst.setProcessChannelMode(QProcess::MergedChannels);
    postinst.start(QStringLiteral("sh"), {QStringLiteral(TOLVANE_BUILD_DIR "/packaging/postinst"), QStringLiteral("configure")});
    ASSERT_TRUE(postinst.waitForFinished(Patience::UntilHungMs));
    ASSERT_EQ(postinst.exitCode(), 0) << postinst.readAll().toStdString();
}

// Connects the workstation installed under root to the test database holding one
// registration, with the settings given besides in the program folder's Setting.ini, and
// its label printer writing PDFs into printed/ at the drive root.
void connectWorkstation(TestDatabase &database, const QString &root, const QByteArray &besides = {})
{
    database.execute(QLatin1String(OneRegistration));
    QTemporaryDir connection;
    database.writeConnectionSettings(connection.path());
    rewrite(root + Prefix + QStringLiteral("/Setting.ini"), contentOf(connection.filePath(QStringLiteral("Setting.ini"))) + besides);
    rewrite(root + QStringLiteral("/var/lib/tolvane/Setting.ini"),
            "[Printer]\nLabelPasien=file:" + QFile::encodeName(root) + "/var/lib/tolvane/printed~\n");
}

// Every way another desktop user might write into a file that is not theirs, and a rename:
// each is refused, and the file stays as it was.
void expectNoWriteBy(const DesktopUser &other, const QString &file)
{
    const QByteArray before = contentOf(file);
    ASSERT_FALSE(before.isEmpty()) << file.toStdString();
    const QStringList attempts[] = {
        {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("printf OTHER | dd of=\"$0\" bs=1 seek=2 conv=notrunc"), file},
        {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("printf OTHER > \"$0\""), file},
        {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("printf OTHER >> \"$0\""), file},
        {QStringLiteral("truncate"), QStringLiteral("-s"), QStringLiteral("0"), file},
        {QStringLiteral("mv"), file, file + QStringLiteral(".moved")},
    };
    for (const QStringList &attempt : attempts) {
        const Finished done = other.runAs(attempt);
        EXPECT_NE(done.exitCode, 0) << attempt.join(u' ').toStdString() << ": " << done.output.toStdString();
    }
    EXPECT_EQ(contentOf(file), before) << file.toStdString();
}

// Every file and folder under the drive root but links and files with a second name.
QStringList sharedEntriesUnder(const QString &driveRoot)
{
    QStringList entries;
    QDirIterator it(driveRoot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISLNK(status.st_mode)
            && (S_ISDIR(status.st_mode) || status.st_nlink == 1))
            entries << path;
    }
    return entries;
}

} // namespace

// The installed workstation, as the package leaves it, used by two desktop users one
// after the other: each one's program opens the request log the other made, prints into
// the folder the other made, and saves the program folder's settings (the RIS password
// made protected) although only root may write to the program folder.
TEST(Installation, DesktopUsersOfTheGroupShareTheWorkstationOneAfterTheOther)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "installs with the package's owners and makes throwaway users: run the tests as root for it";
    QTemporaryDir destdir;
    installForEveryAccount(destdir);
    const QString driveRoot = destdir.path() + QStringLiteral("/var/lib/tolvane");
    const QString earlier = leaveWhatAnEarlierVersionLeft(driveRoot, destdir.path());
    configure(destdir.path());

    const QString programFile = destdir.path() + Prefix + QStringLiteral("/tolvane");
    const QString appSettings = destdir.path() + Prefix + QStringLiteral("/Setting.ini");
    const QString printed = driveRoot + QStringLiteral("/printed");
    const gid_t users = usersGroup();
    for (const char *name : {"/outside-linked", "/outside-named"}) {
        const FileState outside = stateOf(destdir.path() + QLatin1String(name));
        EXPECT_EQ(outside.group, 0u) << name;
        EXPECT_EQ(outside.mode, 0644u) << name;
    }
    for (const QString &settings : {appSettings, driveRoot + QStringLiteral("/Setting.ini")}) {
        const FileState state = stateOf(settings);
        EXPECT_EQ(state.group, users) << settings.toStdString();
        EXPECT_EQ(state.mode & 0060, 0060u) << settings.toStdString();
    }

    TestDatabase database;
    connectWorkstation(database, destdir.path(), "[RIS]\nBrowser=/bin/true~\nServer=http://pacs.rs.local~\nPassword=rahasia~\n");
    const FileState appSettingsBefore = stateOf(appSettings);

    QTemporaryDir homes;
    ASSERT_EQ(::chmod(QFile::encodeName(homes.path()).constData(), 0755), 0);
    const QString stamp = QString::number(QCoreApplication::applicationPid());
    const DesktopUser first(QStringLiteral("tolvane-a") + stamp, homes.filePath(QStringLiteral("a")));
    const DesktopUser second(QStringLiteral("tolvane-b") + stamp, homes.filePath(QStringLiteral("b")));
    for (const DesktopUser *user : {&first, &second}) {
        QProcess process;
        RawHttpClient client;
        QString startOutput;
        ASSERT_TRUE(user->serve(process, client, programFile, driveRoot, startOutput)) << startOutput.toStdString();
        EXPECT_EQ(client.get(LabelRequest).body,
                  R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
        if (user == &first) {
            client.get("/printvb/Pendaftaran?RIS=1&PID=123&VTYPE=CT");
            // The start page the package put into VDir/.
            const HttpResponse page = client.get("/");
            EXPECT_TRUE(page.statusLine.contains(QStringLiteral(" 200 "))) << page.statusLine.toStdString();
            EXPECT_TRUE(page.body.contains("<title>Tolvane</title>")) << page.body.toStdString();
        }
        process.terminate();
        process.waitForFinished(Patience::UntilHungMs);
        const QString output = QString::fromLocal8Bit(process.readAll());
        EXPECT_FALSE(output.contains(QStringLiteral("Permission denied"))) << output.toStdString();
    }

    EXPECT_EQ(contentOf(driveRoot + QStringLiteral("/log.txt")).count("DuvaServer service started"), 2);
    EXPECT_EQ(QDir(printed).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
    // What each one made, what the package made and what the earlier version left: the
    // group's, and nothing for any other account.
    const QStringList shared = sharedEntriesUnder(driveRoot);
    for (const QString &path : {driveRoot, driveRoot + QStringLiteral("/log.txt"), printed, earlier,
                                driveRoot + QStringLiteral("/VDir/index.htm")})
        EXPECT_TRUE(path == driveRoot || shared.contains(path)) << path.toStdString() << " not found";
    EXPECT_EQ(QDir(printed).entryList(QDir::Files).size(), 2);
    for (const QString &path : shared + QStringList{driveRoot})
        EXPECT_EQ(stateOf(path).group, users) << path.toStdString();
    // The drive root is closed to other accounts. A file is written by its owner alone but
    // for the log and the settings; a folder the group writes to is sticky. What the
    // earlier version left loses the group's write, and its folder becomes sticky.
    QStringList pdfs;
    for (const QString &pdf : QDir(printed).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        pdfs << printed + u'/' + pdf;
    const struct {
        QStringList paths;
        const char *mode;
    } modes[] = {
        {{driveRoot, printed, driveRoot + QStringLiteral("/reports")}, "3770"},
        {pdfs, "640"},
        {{driveRoot + QStringLiteral("/Setting.ini")}, "660"},
        {{driveRoot + QStringLiteral("/log.txt")}, "664"},
        {{earlier, driveRoot + QStringLiteral("/VDir/index.htm"), driveRoot + QStringLiteral("/VDir/js/app.js")}, "644"},
        {{driveRoot + QStringLiteral("/preview")}, "3775"},
        // The administrator's, who made VDir/ for its scripts: nobody else adds to them.
        {{driveRoot + QStringLiteral("/VDir"), driveRoot + QStringLiteral("/VDir/js")}, "2755"},
    };
    for (const auto &expected : modes)
        for (const QString &path : expected.paths)
            EXPECT_EQ(QString::number(stateOf(path).mode, 8).toStdString(), expected.mode) << path.toStdString();
    // So the second user neither removes nor renames the label the first printed (the
    // first, who made the folder, may still: a sticky folder leaves that to its owner).
    const uid_t firstUser = ::getpwnam(first.name().toLocal8Bit().constData())->pw_uid;
    EXPECT_EQ(stateOf(printed).owner, firstUser);
    int firstsLabels = 0;
    for (const QString &pdf : QDir(printed).entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        if (stateOf(printed + u'/' + pdf).owner != firstUser)
            continue;
        ++firstsLabels;
        EXPECT_NE(second.runAs({QStringLiteral("rm"), QStringLiteral("-f"), printed + u'/' + pdf}).exitCode, 0);
        expectNoWriteBy(second, printed + u'/' + pdf);
    }
    EXPECT_EQ(firstsLabels, 1);
    const FileState appSettingsAfter = stateOf(appSettings);
    EXPECT_EQ(appSettingsAfter.owner, appSettingsBefore.owner);
    EXPECT_EQ(appSettingsAfter.group, appSettingsBefore.group);
    EXPECT_EQ(appSettingsAfter.mode, appSettingsBefore.mode);
    EXPECT_TRUE(contentOf(appSettings).contains("\nPassword={sb1}")) << contentOf(appSettings).toStdString();
}

// What one desktop user put in the drive root, another can neither rename nor replace:
// not VDir/, reports/ or the settings, nor the first one's files in them, so no user makes
// another's program serve or print from elsewhere. A VDir a user had swapped for a link
// before the package came is a real folder again.
TEST(Installation, NoDesktopUserRenamesOrReplacesWhatAnotherPutInTheDriveRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "installs with the package's owners and makes throwaway users: run the tests as root for it";
    QTemporaryDir destdir;
    installForEveryAccount(destdir);
    const QString driveRoot = destdir.path() + QStringLiteral("/var/lib/tolvane");
    const QString elsewhere = destdir.path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(driveRoot));
    // As an earlier version left it, open to the group.
    ASSERT_EQ(::chmod(QFile::encodeName(driveRoot).constData(), 02775), 0);
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, driveRoot + QStringLiteral("/VDir")));
    configure(destdir.path());
    ASSERT_FALSE(QFileInfo(driveRoot + QStringLiteral("/VDir")).isSymLink());
    EXPECT_TRUE(QFile::exists(driveRoot + QStringLiteral("/VDir/index.htm")));
    EXPECT_TRUE(QDir(elsewhere).isEmpty());

    QTemporaryDir homes;
    ASSERT_EQ(::chmod(QFile::encodeName(homes.path()).constData(), 0755), 0);
    const QString stamp = QString::number(QCoreApplication::applicationPid());
    const DesktopUser first(QStringLiteral("tolvane-c") + stamp, homes.filePath(QStringLiteral("c")));
    const DesktopUser second(QStringLiteral("tolvane-d") + stamp, homes.filePath(QStringLiteral("d")));
    const auto at = [&](const char *name) { return driveRoot + u'/' + QLatin1String(name); };
    for (const char *file : {"VDir/first.htm", "reports/Cr_first.json"})
        ASSERT_EQ(first.runAs({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("printf '<p>first</p>' > \"$0\""), at(file)})
                      .exitCode,
                  0)
            << file;
    // Folders the first user makes by hand, open to the group as a desktop's umask makes
    // them, with a part of the definitions and a script of the page: sticky once the first
    // user's program has started.
    for (const char *file : {"reports/parts/BillHeader.json", "VDir/js/app.js"})
        ASSERT_EQ(first.runAs({QStringLiteral("sh"), QStringLiteral("-c"),
                               QStringLiteral("umask 002 && mkdir -p \"${0%/*}\" && printf '{}' > \"$0\""), at(file)})
                      .exitCode,
                  0)
            << file;
    {
        QProcess process;
        RawHttpClient client;
        QString startOutput;
        ASSERT_TRUE(first.serve(process, client, destdir.path() + Prefix + QStringLiteral("/tolvane"), driveRoot, startOutput))
            << startOutput.toStdString();
        process.terminate();
        process.waitForFinished(Patience::UntilHungMs);
    }
    ASSERT_EQ(second.runAs({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("printf 'other' > \"$0\""),
                            at("reports/parts/Other.json")})
                  .exitCode,
              0);

    const struct {
        QStringList command;
        bool allowed;
    } attempts[] = {
        {{QStringLiteral("mv"), at("VDir"), at("VDir.real")}, false},
        {{QStringLiteral("mv"), at("reports"), at("reports.real")}, false},
        {{QStringLiteral("mv"), at("Setting.ini"), at("Setting.old")}, false},
        {{QStringLiteral("mv"), at("VDir/first.htm"), at("VDir/moved.htm")}, false},
        {{QStringLiteral("rm"), QStringLiteral("-f"), at("VDir/first.htm")}, false},
        {{QStringLiteral("ln"), QStringLiteral("-sfn"), QStringLiteral("/etc/hostname"), at("VDir/first.htm")}, false},
        {{QStringLiteral("mv"), at("VDir/index.htm"), at("VDir/old.htm")}, false},
        {{QStringLiteral("mv"), at("reports/Cr_first.json"), at("reports/Cr_moved.json")}, false},
        {{QStringLiteral("mv"), QStringLiteral("-f"), at("reports/parts/Other.json"), at("reports/parts/BillHeader.json")}, false},
        {{QStringLiteral("rm"), QStringLiteral("-f"), at("reports/parts/BillHeader.json")}, false},
        {{QStringLiteral("ln"), QStringLiteral("-sfn"), QStringLiteral("/etc/hostname"), at("VDir/js/app.js")}, false},
        {{QStringLiteral("mv"), at("VDir/js"), at("VDir/js.old")}, false},
        // What is the second user's own stays theirs to add and change.
        {{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("printf '<p>second</p>' > \"$0\""), at("VDir/second.htm")}, true},
        {{QStringLiteral("mv"), at("VDir/second.htm"), at("VDir/mine.htm")}, true},
    };
    for (const auto &attempt : attempts) {
        SCOPED_TRACE(attempt.command.join(u' ').toStdString());
        const Finished done = second.runAs(attempt.command);
        EXPECT_EQ(done.exitCode == 0, attempt.allowed) << done.output.toStdString();
    }
    // Nor writes into them: not what the first put there by hand, though it was open to the
    // group (a desktop's umask 002), nor the package's start page.
    for (const char *file : {"VDir/first.htm", "reports/Cr_first.json", "reports/parts/BillHeader.json", "VDir/js/app.js",
                             "VDir/index.htm"}) {
        SCOPED_TRACE(file);
        expectNoWriteBy(second, at(file));
    }
    EXPECT_FALSE(QFileInfo(at("VDir")).isSymLink());
    EXPECT_FALSE(QFileInfo(at("VDir/first.htm")).isSymLink());
    EXPECT_FALSE(QFileInfo(at("VDir/js/app.js")).isSymLink());
    EXPECT_EQ(contentOf(at("reports/parts/BillHeader.json")), "{}");

    // The first user's program serves what each put there, and nothing else.
    QProcess process;
    RawHttpClient client;
    QString startOutput;
    ASSERT_TRUE(first.serve(process, client, destdir.path() + Prefix + QStringLiteral("/tolvane"), driveRoot, startOutput))
        << startOutput.toStdString();
    EXPECT_EQ(client.get("/first.htm").body.toStdString(), "<p>first</p>");
    EXPECT_EQ(client.get("/mine.htm").body.toStdString(), "<p>second</p>");
    EXPECT_TRUE(client.get("/").body.contains("<title>Tolvane</title>"));
    EXPECT_EQ(client.get("/hostname").statusLine.toStdString(), "HTTP/1.1 404 Not Found");
    process.terminate();
    process.waitForFinished(Patience::UntilHungMs);
}

namespace {

// The owner, group and mode of the drive root and of everything under it but links and
// files with a second name.
QMap<QString, QString> statesUnder(const QString &driveRoot)
{
    QMap<QString, QString> states;
    for (const QString &path : sharedEntriesUnder(driveRoot) + QStringList{driveRoot}) {
        const FileState state = stateOf(path);
        states.insert(path, QStringLiteral("%1:%2 %3").arg(state.owner).arg(state.group).arg(state.mode, 0, 8));
    }
    return states;
}

} // namespace

// The package installed, upgraded and installed again with dpkg, on a workstation where
// one desktop user's program has printed a label and that user put a part of the
// definitions there by hand (README step 8), and an administrator a folder of scripts for
// the page: after each, another desktop user writes into none of their files, nor into the
// package's start page, and adds nothing to the administrator's folder, and an account
// outside the group reads nothing there. An upgrade and a reinstall change no mode.
TEST(Installation, NoDesktopUserWritesIntoAnothersFileAfterAnInstallAnUpgradeOrAReinstall)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "dpkg installs with the package's owners and the test makes throwaway users: run the tests as root for it";
    const TwoVersions packages;
    ASSERT_FALSE(packages.later.isEmpty());
    const QString &later = packages.later;
    const DpkgRoot root;
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    const Finished installed = root.dpkg({QStringLiteral("--install"), packages.deb});
    ASSERT_EQ(installed.exitCode, 0) << installed.output.toStdString();

    const QString driveRoot = root.path() + QStringLiteral("/var/lib/tolvane");
    const auto at = [&](const char *name) { return driveRoot + u'/' + QLatin1String(name); };
    QTemporaryDir homes;
    ASSERT_EQ(::chmod(QFile::encodeName(homes.path()).constData(), 0755), 0);
    const QString stamp = QString::number(QCoreApplication::applicationPid());
    const DesktopUser first(QStringLiteral("tolvane-e") + stamp, homes.filePath(QStringLiteral("e")));
    const DesktopUser second(QStringLiteral("tolvane-f") + stamp, homes.filePath(QStringLiteral("f")));
    TestDatabase database;
    connectWorkstation(database, root.path());
    {
        QProcess process;
        RawHttpClient client;
        QString startOutput;
        ASSERT_TRUE(first.serve(process, client, root.path() + Prefix + QStringLiteral("/tolvane"), driveRoot, startOutput))
            << startOutput.toStdString();
        EXPECT_EQ(client.get(LabelRequest).body, R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
        process.terminate();
        process.waitForFinished(Patience::UntilHungMs);
    }
    const QStringList labels = QDir(at("printed")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(labels.size(), 1);
    const QString label = QStringLiteral("printed/") + labels[0];
    const QString shippedPart = root.path() + Prefix + QStringLiteral("/reports/parts/ListLetterhead.json");
    ASSERT_EQ(first.runAs({QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("umask 022 && mkdir -p \"${1%/*}\" && cp \"$0\" \"$1\""), shippedPart,
                           at("reports/parts/ListLetterhead.json")})
                  .exitCode,
              0);
    ASSERT_TRUE(QDir().mkpath(at("VDir/js")));
    rewrite(at("VDir/js/app.js"), "// the hospital's page\n");
    ASSERT_EQ(::chmod(QFile::encodeName(at("VDir/js")).constData(), 02755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(at("VDir/js/app.js")).constData(), 0644), 0);
    const QMap<QString, QString> states = statesUnder(driveRoot);
    EXPECT_EQ(states.value(at("log.txt")).section(u' ', 1), QStringLiteral("660"));
    EXPECT_EQ(states.value(driveRoot + u'/' + label).section(u' ', 1), QStringLiteral("640"));

    const struct {
        const char *step;
        QStringList arguments;
    } steps[] = {
        {"installed", {}},
        {"upgraded", {QStringLiteral("--install"), later}},
        {"installed again", {QStringLiteral("--install"), later}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        if (!step.arguments.isEmpty()) {
            const Finished done = root.dpkg(step.arguments);
            ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
        }
        EXPECT_EQ(statesUnder(driveRoot), states);
        for (const QString &file : {label, QStringLiteral("reports/parts/ListLetterhead.json"), QStringLiteral("VDir/index.htm"),
                                    QStringLiteral("VDir/js/app.js")}) {
            SCOPED_TRACE(file.toStdString());
            expectNoWriteBy(second, driveRoot + u'/' + file);
        }
        EXPECT_NE(second.runAs({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("printf x > \"$0\""), at("VDir/js/second.js")})
                      .exitCode,
                  0);
        // An account outside the group reads nothing there.
        for (const QString &file : {label, QStringLiteral("log.txt"), QStringLiteral("Setting.ini"), QStringLiteral("VDir/index.htm")}) {
            const Finished read = run(QStringLiteral("setpriv"), {QStringLiteral("--reuid"), QStringLiteral("nobody"), QStringLiteral("--regid"),
                                                                  QStringLiteral("nogroup"), QStringLiteral("--clear-groups"),
                                                                  QStringLiteral("cat"), driveRoot + u'/' + file});
            EXPECT_NE(read.exitCode, 0) << file.toStdString();
        }
    }
    EXPECT_EQ(root.installedVersion(), QStringLiteral(TOLVANE_VERSION ".1"));
}
