/*
 * Tests the opening, closing and reopening of the process-wide connection of Koneksi against a
 * test database, with settings read from Setting.ini in a temporary program folder. A test writes
 * the settings, calls OpenConnection and checks isOpen, the connection text, the operator's
 * messages and the requests for the settings window. The later tests also query the server, to see
 * whether a reopened connection runs in the earlier server session and what that session still
 * holds. As the state is shared by all tests, the fixture sets the folders before each one and
 * closes the connection after it.
 */
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "data/ProtectedPassword.h"
#include "data/SettingFile.h"
#include "data/Settings.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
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
        // The opener captures this fixture, so TearDown has to replace it; a failed open after
        // that would otherwise count in a destroyed object.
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
    // Drops the line that starts with the key and an equals sign, so b does not match a longer
    // key. Cutting the file to zero also moves the position back to the start, where the remaining
    // lines are then written.
    void removeKey(const QByteArray &key) const
    {
        QFile file(settingFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QList<QByteArray> lines = file.readAll().split('\n');
        lines.removeIf([&key](const QByteArray &line) { return line.startsWith(key + '='); });
        file.resize(0);
        file.write(lines.join('\n'));
    }
    // Describes the whole outcome of one failed open. The counts run from the start of the test,
    // so a test with several opens has to clear the messages and the window counter before each.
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
    // Protection concerns only the stored setting: the connection text holds the password as the
    // database expects it.
    const QString text = Koneksi::strKoneksi();
    EXPECT_TRUE(text.contains(";Password=" + database.password() + ";"));

    // OpenConnection returns without reading this change into an open connection; the text stays
    // the same. Changed settings count only after closeConnection.
    setKey("e", "another database");
    Koneksi::OpenConnection();
    EXPECT_TRUE(Koneksi::isOpen());
    EXPECT_EQ(Koneksi::strKoneksi(), text);
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST_F(KoneksiTest, TheConnectionTextKeepsBlanksAndLeavesThePortOut)
{
    // Key a becomes Data Source, c User ID, d Password and e Initial Catalog. Key b does not
    // appear in the text. Blanks within the values are kept without quotes, and the text is there
    // although the open fails.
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
        // Runs after valid settings have been written, so the failure can come only from what it
        // changes.
        std::function<void(const KoneksiTest &)> spoil;
    } cases[] = {
        {"no Setting.ini", [](const KoneksiTest &t) { QFile::remove(t.settingFile()); }},
        {"key b missing", [](const KoneksiTest &t) { t.removeKey("b"); }},
        {"value without tilde",
         [](const KoneksiTest &t) {
             // Goes past setKey to store the value without a tilde, which has to fail although the
             // key is there.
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
             // The password is protected while this second home is in place. The home is gone when
             // the lambda returns, so the open runs under another one than the text was protected
             // for.
             TemporaryHome otherUser;
             t.setKey("d", ProtectedPassword::protect(t.database.password()));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Writes all settings anew, as the case before may have removed the file, a key or a valid
        // value.
        database.writeConnectionSettings(programFolder.path());
        c.spoil(*this);
        op.messages.clear();
        settingsWindowsOpened = 0;
        Koneksi::OpenConnection();
        expectOneValidasiMessage();
        // Uses value(0) because a failed ASSERT in the helper leaves only the helper; with no
        // message, an index would go past the end of the list here.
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
    // The one message is from the failed open; the successful one adds none. The last open below
    // brings the count to two.
    EXPECT_EQ(op.messages.size(), 1);

    // The close makes the next open read the changed keys. It must then fail, and not fall back on
    // the login that worked before.
    Koneksi::closeConnection();
    setKey("a", "127.0.0.1");
    setKey("b", "1");
    Koneksi::OpenConnection();
    EXPECT_FALSE(Koneksi::isOpen());
    EXPECT_EQ(op.messages.size(), 2);
}

} // namespace

namespace {

// Returns the first column of the first row, or an invalid QVariant when the statement fails or
// finds no row. A closed connection also gives the invalid value.
QVariant valueOnTheConnection(const QString &sql)
{
    QSqlQuery query(Koneksi::cnKoneksi());
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}

void runOnTheConnection(const QString &sql)
{
    QSqlQuery query(Koneksi::cnKoneksi());
    ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
}

// The session's own settings: those made for it (by the driver or by SET), not the
// server's.
QString sessionSettings()
{
    return valueOnTheConnection("SELECT string_agg(name || '=' || setting, ';' ORDER BY name) FROM pg_settings"
                                " WHERE source = 'session'")
        .toString();
}

} // namespace

TEST_F(KoneksiTest, TheNextOpenWithTheSameSettingsTakesUpTheLoginInACleanSession)
{
    database.writeConnectionSettings(programFolder.path());
    Koneksi::OpenConnection();
    ASSERT_TRUE(Koneksi::isOpen());
    // The backend's process id identifies the server session: the same number after reopening
    // means that no new login was made.
    const QVariant login = valueOnTheConnection("SELECT pg_backend_pid()");
    const QString fresh = sessionSettings();
    // Without this check, two empty texts would count as equal settings further down.
    ASSERT_FALSE(fresh.isEmpty());
    const QVariant name = valueOnTheConnection("SELECT current_setting('application_name')");
    // Leaves one trace of each kind in the session: a temporary table, changed settings, a
    // prepared statement and a session-level advisory lock. PostgreSQL would keep them until the
    // session ends, so reusing the login requires a reset.
    runOnTheConnection("CREATE TEMP TABLE left_behind (x integer)");
    runOnTheConnection("SET application_name TO 'left behind'");
    runOnTheConnection("SET DateStyle TO 'German'");
    runOnTheConnection("PREPARE left_behind AS SELECT 1");
    runOnTheConnection("SELECT pg_advisory_lock(21)");
    Koneksi::closeConnection();
    EXPECT_FALSE(Koneksi::isOpen());
    // The login may be kept for later, but a closed connection must not run statements on it.
    EXPECT_FALSE(valueOnTheConnection("SELECT 1").isValid());

    // The same settings, the password now stored protected.
    setKey("d", ProtectedPassword::protect(database.password()));
    Koneksi::OpenConnection();
    ASSERT_TRUE(Koneksi::isOpen());
    EXPECT_EQ(valueOnTheConnection("SELECT pg_backend_pid()"), login);
    // Clearing the session is not enough: settings made for it when it was first opened have to be
    // in force again.
    EXPECT_EQ(sessionSettings().toStdString(), fresh.toStdString());
    EXPECT_TRUE(valueOnTheConnection("SELECT to_regclass('left_behind') IS NULL").toBool());
    EXPECT_EQ(valueOnTheConnection("SELECT current_setting('application_name')"), name);
    EXPECT_EQ(valueOnTheConnection("SELECT count(*) FROM pg_prepared_statements WHERE name = 'left_behind'").toInt(), 0);
    EXPECT_EQ(valueOnTheConnection("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid()").toInt(), 0);
    // Values still read back in the forms the driver expects.
    EXPECT_EQ(valueOnTheConnection("SELECT date '2024-03-01'").toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(valueOnTheConnection("SELECT 'Ä'::text").toString(), QStringLiteral("Ä"));
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST_F(KoneksiTest, ALoginThatCannotBeResetOrWhoseSettingsChangedIsNotTakenUp)
{
    const struct {
        const char *name;
        std::function<void(KoneksiTest &)> between;
        // Tells whether the second open succeeds with a new login or fails with the message.
        bool opens;
    } cases[] = {
        {"a transaction left open", [](KoneksiTest &) { runOnTheConnection("BEGIN"); }, true},
        {"a failed statement in a transaction",
         [](KoneksiTest &) {
             runOnTheConnection("BEGIN");
             // The error is intended, so its result is ignored. PostgreSQL now refuses further
             // statements until the transaction is rolled back.
             QSqlQuery(Koneksi::cnKoneksi()).exec("SELECT no_such_column");
         },
         true},
        {"the password changed to a wrong one", [](KoneksiTest &t) { t.setKey("d", "wrong password"); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        database.writeConnectionSettings(programFolder.path());
        op.messages.clear();
        settingsWindowsOpened = 0;
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
        // Read before the case's step, because a failed transaction would no longer answer this
        // query.
        const QVariant login = valueOnTheConnection("SELECT pg_backend_pid()");
        c.between(*this);
        Koneksi::closeConnection();
        Koneksi::OpenConnection();
        if (c.opens) {
            ASSERT_TRUE(Koneksi::isOpen());
            EXPECT_NE(valueOnTheConnection("SELECT pg_backend_pid()"), login);
            EXPECT_TRUE(op.messages.isEmpty());
        } else {
            expectOneValidasiMessage();
        }
        // Asks the server through the test database, as the connection may be closed here. The old
        // session has to be ended, not just left unused.
        EXPECT_FALSE(database.column("SELECT pid FROM pg_stat_activity").contains(login));
        Koneksi::closeConnection();
    }
}
