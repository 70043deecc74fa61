#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "data/ProtectedPassword.h"
#include "data/SettingFile.h"
#include "data/Settings.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char ValidasiText[] = "Koneksi ke database error, ganti nama Server dan nama Database";

class KoneksiTest : public testing::Test {
public:
    void SetUp() override
    {
        ProgramPaths::setAppDir(programFolder.path());
        ProgramPaths::setDriveRoot(programFolder.path());
        Koneksi::setSettingsWindowOpener([this] { ++settingsWindowsOpened; });
    }
    void TearDown() override
    {
        Koneksi::closeConnection();
        Koneksi::setSettingsWindowOpener({});
    }
    void setKey(const QString &key, const QString &value) const
    {
        WriteAppSetting("Setting.ini", "Koneksi", key, value);
    }
    QString settingFile() const { return QDir(programFolder.path()).filePath("Setting.ini"); }
    void removeKey(const QByteArray &key) const
    {
        QFile file(settingFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QList<QByteArray> lines = file.readAll().split('\n');
        lines.removeIf([&key](const QByteArray &line) { return line.startsWith(key + '='); });
        file.resize(0);
        file.write(lines.join('\n'));
    }
    void expectOneValidasiMessage() const
    {
        ASSERT_EQ(op.messages.size(), 1);
        EXPECT_EQ(op.messages[0].text.toStdString(), ValidasiText);
        EXPECT_EQ(op.messages[0].title.toStdString(), "Validasi");
        EXPECT_EQ(op.messages[0].icon, Operator::Icon::Critical);
        EXPECT_EQ(op.messages[0].buttons, Operator::Buttons::Ok);
        EXPECT_EQ(settingsWindowsOpened, 1);
        EXPECT_FALSE(Koneksi::isOpen());
    }

    TemporaryHome home;
    QTemporaryDir programFolder;
    TestDatabase database;
    ScriptedOperator op;
    int settingsWindowsOpened = 0;
};

TEST_F(KoneksiTest, OpensWithTheProgramFolderSettings)
{
    database.writeConnectionSettings(programFolder.path());
    Koneksi::OpenConnection();
    ASSERT_TRUE(Koneksi::isOpen());
    EXPECT_TRUE(op.messages.isEmpty());
    EXPECT_EQ(settingsWindowsOpened, 0);
    EXPECT_EQ(Koneksi::cnKoneksi().connectionName().toStdString(), "cnKoneksi");
    EXPECT_EQ(Koneksi::strKoneksi().toStdString(),
              ("Provider=SQLOLEDB;Password=" + database.password()
               + ";DataTypeCompatibility=80;Persist Security Info=True;User ID=" + database.user()
               + ";Initial Catalog=" + database.name() + ";Data Source=" + database.host())
                  .toStdString());
}

TEST_F(KoneksiTest, AProtectedPasswordOpensAndAnOpenConnectionIsLeftAsItIs)
{
    database.writeConnectionSettings(programFolder.path());
    setKey("d", ProtectedPassword::protect(database.password()));
    Koneksi::OpenConnection();
    ASSERT_TRUE(Koneksi::isOpen());
    const QString text = Koneksi::strKoneksi();
    EXPECT_TRUE(text.contains(";Password=" + database.password() + ";"));

    setKey("e", "another database");
    Koneksi::OpenConnection();
    EXPECT_TRUE(Koneksi::isOpen());
    EXPECT_EQ(Koneksi::strKoneksi(), text);
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST_F(KoneksiTest, TheConnectionTextKeepsBlanksAndLeavesThePortOut)
{
    setKey("a", "db server");
    setKey("b", "not a port");
    setKey("c", "the user");
    setKey("d", "pass word");
    setKey("e", "the database");
    Koneksi::OpenConnection();
    EXPECT_EQ(Koneksi::strKoneksi().toStdString(),
              "Provider=SQLOLEDB;Password=pass word;DataTypeCompatibility=80;Persist Security Info=True;"
              "User ID=the user;Initial Catalog=the database;Data Source=db server");
    expectOneValidasiMessage();
}

TEST_F(KoneksiTest, FailuresShowTheValidasiMessageAndTheSettingsWindow)
{
    const struct {
        const char *name;
        std::function<void(const KoneksiTest &)> spoil;
    } cases[] = {
        {"no Setting.ini", [](const KoneksiTest &t) { QFile::remove(t.settingFile()); }},
        {"key b missing", [](const KoneksiTest &t) { t.removeKey("b"); }},
        {"value without tilde",
         [](const KoneksiTest &t) {
             PrivateProfile(t.settingFile()).writeString("Koneksi", "e", "nilai");
         }},
        {"unreachable server", [](const KoneksiTest &t) {
             t.setKey("a", "127.0.0.1");
             t.setKey("b", "1");
         }},
        {"login refused", [](const KoneksiTest &t) { t.setKey("d", "wrong password"); }},
        {"no such database", [](const KoneksiTest &t) { t.setKey("e", "no_such_database"); }},
        {"password of another user",
         [](const KoneksiTest &t) {
             TemporaryHome otherUser;
             t.setKey("d", ProtectedPassword::protect(t.database.password()));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        database.writeConnectionSettings(programFolder.path());
        c.spoil(*this);
        op.messages.clear();
        settingsWindowsOpened = 0;
        Koneksi::OpenConnection();
        expectOneValidasiMessage();
        EXPECT_FALSE(op.messages.value(0).text.contains(database.password()));
    }
}

TEST_F(KoneksiTest, AFailedOpenLeavesNothingBehindForTheNextOne)
{
    database.writeConnectionSettings(programFolder.path());
    setKey("e", "no_such_database");
    Koneksi::OpenConnection();
    ASSERT_FALSE(Koneksi::isOpen());

    database.writeConnectionSettings(programFolder.path());
    Koneksi::OpenConnection();
    EXPECT_TRUE(Koneksi::isOpen());
    EXPECT_EQ(op.messages.size(), 1);

    Koneksi::closeConnection();
    setKey("a", "127.0.0.1");
    setKey("b", "1");
    Koneksi::OpenConnection();
    EXPECT_FALSE(Koneksi::isOpen());
    EXPECT_EQ(op.messages.size(), 2);
}

} // namespace
