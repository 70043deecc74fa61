// The program as a workstation gets it: installed with cmake --install into a folder of its
// own (DESTDIR), started from there, and built into the Debian package.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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
    if (!process.waitForFinished(240000)) {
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

const QStringList DefinitionFiles{QStringLiteral("*.json"), QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                                  QStringLiteral("*.bmp")};

class InstalledProgram : public DocumentTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(destdir_.isValid());
        installInto(destdir_.path());
        givenRows(QStringLiteral(
            "INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L');"
            "INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir) VALUES"
            " (1, '000101', 'Ahmad Fauzi', 1, '1980-03-02');"
            "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi) VALUES"
            " ('p1', '2403050001', 1, '2024-03-05 08:15');"));
        usePrinterFolder(QStringLiteral("LabelPasien"));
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
    EXPECT_EQ(request("/printvb/Pendaftaran?cetak-labelpasien=1&norec=2403050001&view=false&qty=1"),
              R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
    const QStringList printed = printedTexts(QStringLiteral("LabelPasien"));
    ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
    EXPECT_TRUE(printed[0].contains(QStringLiteral("AHMAD FAUZI")));
    EXPECT_TRUE(printed[0].contains(QStringLiteral("1980.03.02"))) << printed[0].toStdString();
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
    installInto(destdir.path());
    EXPECT_EQ(contentOf(settings), workstation);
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
    EXPECT_TRUE(contentOf(entry).contains("\nExec=" + programFile.toUtf8() + " --drive-root /var/lib/tolvane\n"));

    // systemd checks that the program exists, so the copy it verifies points into DESTDIR.
    const QString unit = destdir.path() + QStringLiteral("/usr/lib/systemd/user/tolvane.service");
    const QByteArray unitText = contentOf(unit);
    EXPECT_TRUE(unitText.contains("\nExecStart=" + programFile.toUtf8() + " --headless --drive-root /var/lib/tolvane\n"));
    EXPECT_TRUE(unitText.contains("\nRestart=on-failure\n"));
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

TEST(Installation, PackageDependsOnWhatTheProgramNeedsAndHoldsItsFiles)
{
    QTemporaryDir packages;
    const Finished built = run(QStringLiteral(CPACK_COMMAND),
                               {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                QStringLiteral(TOLVANE_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), packages.path()});
    ASSERT_EQ(built.exitCode, 0) << built.output.toStdString();
    const QStringList debs = QDir(packages.path()).entryList({QStringLiteral("tolvane_*.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << built.output.toStdString();
    const QString deb = QDir(packages.path()).filePath(debs[0]);

    const Finished info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Depends")});
    ASSERT_EQ(info.exitCode, 0) << info.output.toStdString();
    for (const char *package : {"libqt6core6", "libqt6widgets6", "libqt6printsupport6", "libqt6sql6 ", "libqt6sql6-psql",
                                "libqt6network6", "libcups2", "libsodium23", "fonts-wine",
                                "fonts-dejavu-core", "fonts-liberation2"})
        EXPECT_TRUE(info.output.contains(QLatin1String(package))) << package << " not in " << info.output.toStdString();
    const Finished control = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), deb});
    EXPECT_TRUE(control.output.contains(QStringLiteral(" postinst"))) << control.output.toStdString();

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
                                QStringLiteral("/usr/lib/systemd/user/tolvane.service")})
        EXPECT_TRUE(contents.output.contains(QStringLiteral(" .") + file + QLatin1Char('\n'))) << file.toStdString();
    EXPECT_FALSE(contents.output.contains(QStringLiteral("Setting.ini")));
}
