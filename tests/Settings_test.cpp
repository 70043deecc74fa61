/*
 * Checks settings written to and read from two copies of Setting.ini, one at the drive root and
 * one in the program folder. Values are stored with a closing tilde and read up to the first one.
 * The copies differ in how they fail: a value that cannot be read comes back empty from the drive
 * root, but raises a Failure from the program folder. The fixture points ProgramPaths at a
 * temporary drive before each test, so no real settings are touched.
 */
#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The program folder lies below the drive root, so the two copies are separate files
        // unless a test moves the program folder.
        ASSERT_TRUE(QDir(drive.path()).mkpath("program"));
        ProgramPaths::setDriveRoot(drive.path());
        ProgramPaths::setAppDir(drive.filePath("program"));
    }
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The program-folder value, or nullopt when the read fails with the invalid-argument error.
    static std::optional<QString> appValue(const QString &key)
    {
        try {
            return ReadAppSetting("Setting.ini", "Koneksi", key);
        } catch (const Failure &failure) {
            // Another error number fails the test here, so nullopt in a comparison stands for the
            // invalid-argument error alone.
            EXPECT_EQ(failure.number(), Failure::InvalidArgument);
            return std::nullopt;
        }
    }
    QTemporaryDir drive;
};

TEST_F(SettingsTest, ValuesReadBackUpToTheirFirstTilde)
{
    // The limit lies between 198 and 199 characters: 198 read back whole, 199 do not read at all
    // and are not cut short. An empty value is a valid one, unlike a missing one, so it reads ""
    // from both copies.
    const struct {
        QString written;
        std::optional<QString> read;
    } cases[] = {
        {"EPSON LX-310", "EPSON LX-310"},
        {"printer with trailing blanks   ", "printer with trailing blanks   "},
        {"", ""},
        {"before~after", "before"},
        {QString(198, 'x'), QString(198, 'x')},
        {QString(199, 'x'), std::nullopt},
        {QString(250, 'x'), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written.left(20).toStdString() + " (" + std::to_string(c.written.size()) + ")");
        // The cases share one drive, so from the second on each write also has to replace the
        // value of the case before.
        WriteSetting("Setting.ini", "Printer", "Kwitansi", c.written);
        WriteAppSetting("Setting.ini", "Koneksi", "a", c.written);
        // The same nullopt is expected as an empty string here, because this read does not throw.
        EXPECT_EQ(ReadSetting("Setting.ini", "Printer", "Kwitansi"), c.read.value_or(QString()));
        EXPECT_EQ(appValue("a"), c.read);
    }
}

TEST_F(SettingsTest, EachCopyIsItsOwnFileStoringTheTilde)
{
    WriteSetting("Setting.ini", "Printer", "Kwitansi", "EPSON");
    WriteAppSetting("Setting.ini", "Koneksi", "a", "db.rs.local");
    QFile driveFile(drive.filePath("Setting.ini"));
    QFile appFile(drive.filePath("program/Setting.ini"));
    ASSERT_TRUE(driveFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(appFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(driveFile.readAll().toStdString(), "[Printer]\nKwitansi=EPSON~\n");
    EXPECT_EQ(appFile.readAll().toStdString(), "[Koneksi]\na=db.rs.local~\n");
}

TEST_F(SettingsTest, MissingValuesReadEmptyAtTheDriveRootAndFailInTheProgramFolder)
{
    EXPECT_EQ(ReadSetting("Setting.ini", "Printer", "Sensus"), "");   // no file
    EXPECT_EQ(appValue("a"), std::nullopt);

    writeFile(drive.filePath("Setting.ini"), "[Printer]\r\nKwitansi=no tilde\r\n");
    // Key "a" has no tilde and "b" is absent; both fail alike, while "c" in the same section still
    // reads.
    writeFile(drive.filePath("program/Setting.ini"), "[Koneksi]\r\na=no tilde\r\nc=user~\r\n");
    EXPECT_EQ(ReadSetting("Setting.ini", "Printer", "Kwitansi"), "");
    EXPECT_EQ(ReadSetting("Setting.ini", "Printer", "Sensus"), "");
    EXPECT_EQ(ReadSetting("Setting.ini", "Kasir", "Sensus"), "");
    EXPECT_EQ(appValue("a"), std::nullopt);
    EXPECT_EQ(appValue("b"), std::nullopt);
    EXPECT_EQ(appValue("c"), "user");
}

TEST_F(SettingsTest, AProgramAtTheDriveRootSharesOneFile)
{
    // Both copies now have the same path, so the second write has to keep the section that the
    // first one made.
    ProgramPaths::setAppDir(drive.path());
    WriteAppSetting("Setting.ini", "Koneksi", "a", "db.rs.local");
    WriteSetting("Setting.ini", "Printer", "Kwitansi", "EPSON");
    EXPECT_EQ(ReadAppSetting("Setting.ini", "Koneksi", "a"), "db.rs.local");
    EXPECT_EQ(ReadSetting("Setting.ini", "Printer", "Kwitansi"), "EPSON");
}

} // namespace

TEST_F(SettingsTest, TheValuesOfASectionAreWhatEachKeyReads)
{
    // Holds the awkward forms together: a key repeated in other letter case, blanks and quotes
    // around a value, a value with no tilde, one of 250 characters, and a key of another section.
    writeFile(drive.filePath("Setting.ini"), "[Printer]\r\nKwitansi=EPSON~\r\nkwitansi=second~\r\n Label = \"zebra~\" \r\n"
                                             "Bare=no tilde\r\nLong=" + QByteArray(250, 'x') + "~\r\n[Other]\r\nKartu=x~\r\n");
    const QList<QPair<QString, QString>> values = SettingValues("Setting.ini", "Printer");
    QStringList keys;
    for (const auto &[key, value] : values) {
        SCOPED_TRACE(key.toStdString());
        keys.append(key);
        EXPECT_EQ(value, ReadSetting("Setting.ini", "Printer", key));
    }
    EXPECT_EQ(keys, SettingKeys("Setting.ini", "Printer"));
    // "kwitansi" is folded into the first "Kwitansi", and the order is that of the file. Bare and
    // Long are listed although their values do not read.
    EXPECT_EQ(keys, (QStringList{"Kwitansi", "Label", "Bare", "Long"}));
}
