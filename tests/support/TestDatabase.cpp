/*
 * Gives a test a PostgreSQL database of its own: the constructor copies it from a template that
 * holds the schema, and the destructor drops it. Work on the server goes through short-lived
 * connections with names of their own, while the one registered under connectionName_ serves
 * execute and column for the object's life. Failures during setup are thrown; those of later
 * statements and of the drop are reported to GoogleTest. The settings writers hand the same
 * connection values to a program through its Setting.ini.
 */
#include "tests/support/TestDatabase.h"

#include "data/SettingFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A variable set to nothing counts as unset and gives the fallback too.
QString environment(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

// The connection stays registered under its name after the returned handle is gone. Callers that
// remove it must first let their handle go out of scope, which is why they open it inside a block.
QSqlDatabase connectTo(const QString &connectionName, const QString &host, const QString &port, const QString &user,
                       const QString &password, const QString &database)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(host);
    // Without a port the driver's own default applies.
    if (!port.isEmpty())
        db.setPort(port.toInt());
    db.setUserName(user);
    db.setPassword(password);
    db.setDatabaseName(database);
    if (!db.open())
        throw std::runtime_error("test database server: " + db.lastError().text().toStdString());
    return db;
}

// Throws, so a failed statement stops the steps that build on it.
void run(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw std::runtime_error("test database: " + query.lastError().text().toStdString());
}

QString sqlFile(const char *name)
{
    QFile file(QStringLiteral(TOLVANE_SOURCE_DIR "/db/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    return QString::fromUtf8(file.readAll());
}

// The database every test database is copied from: the schema loaded once per test server
// (and again when db/schema.sql changes, since the name carries its digest), which is many
// times quicker than loading it into each. A lock keeps tests that start together from
// making it twice.
QString schemaTemplate(const QSqlDatabase &server, const QString &host, const QString &port, const QString &user,
                       const QString &password)
{
    const QString schema = sqlFile("schema.sql");
    // The name has 15 + 16 = 31 characters, and 40 with the suffix used while building, well
    // within PostgreSQL's limit of 63 bytes.
    const QString name = QStringLiteral("tolvane_schema_")
        + QString::fromLatin1(QCryptographicHash::hash(schema.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    // The lock belongs to this server session, so it has to be released on the same connection. A
    // process that waited here finds the template made and skips the building.
    run(server, QStringLiteral("SELECT pg_advisory_lock(1237)"));
    QSqlQuery exists(server);
    exists.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
    exists.addBindValue(name);
    if (!exists.exec() || !exists.next()) {
        // Built under another name and renamed last, so the final name only ever stands for a
        // fully loaded schema. What an interrupted build left behind is dropped first.
        const QString building = name + QStringLiteral("_building");
        run(server, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(building));
        run(server, QStringLiteral("CREATE DATABASE %1").arg(building));
        {
            const QSqlDatabase db = connectTo(building, host, port, user, password, building);
            run(db, schema);
        }
        QSqlDatabase::removeDatabase(building);
        // PostgreSQL refuses to rename a database that has sessions, so the loading connection
        // must be gone by now.
        run(server, QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, name));
    }
    run(server, QStringLiteral("SELECT pg_advisory_unlock(1237)"));
    return name;
}

} // namespace

// The process id and 12 random hex digits keep the names of tests running side by side apart.
TestDatabase::TestDatabase()
    : host_(environment("PGHOST", "localhost")),
      port_(qEnvironmentVariable("PGPORT")),
      user_(environment("PGUSER", "postgres")),
      password_(qEnvironmentVariable("PGPASSWORD")),
      name_(QStringLiteral("tolvane_test_%1_%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QUuid::createUuid().toString(QUuid::Id128).left(12))),
      connectionName_(QStringLiteral("test-") + name_)
{
    {
        const QSqlDatabase server = connectTo(connectionName_ + QStringLiteral("-server"), host_, port_, user_,
                                              password_, environment("PGDATABASE", "postgres"));
        const QString schema = schemaTemplate(server, host_, port_, user_, password_);
        // Copying fails while another session is connected to the template, so nothing here keeps
        // a connection to it.
        run(server, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name_, schema));
    }
    QSqlDatabase::removeDatabase(connectionName_ + QStringLiteral("-server"));
    // The handle is dropped, but the connection stays open under its name for the other methods to
    // look up.
    connectTo(connectionName_, host_, port_, user_, password_, name_);
}

TestDatabase::~TestDatabase()
{
    // The false keeps Qt from reopening a connection that is about to be closed.
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
    try {
        {
            // FORCE ends the sessions the code under test may still hold.
            const QSqlDatabase server = connectTo(connectionName_ + QStringLiteral("-drop"), host_, port_, user_,
                                                  password_, environment("PGDATABASE", "postgres"));
            run(server, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
        }
        QSqlDatabase::removeDatabase(connectionName_ + QStringLiteral("-drop"));
    } catch (const std::exception &error) {
        // An exception leaving a destructor would end the whole test run, so a failed drop becomes
        // a test failure.
        ADD_FAILURE() << error.what();
    }
}

void TestDatabase::execute(const QString &sql) const
{
    QSqlQuery query(QSqlDatabase::database(connectionName_));
    // A failed ASSERT returns from this method only; the calling test goes on unless it checks for
    // the failure.
    ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
}

QVariantList TestDatabase::column(const QString &sql) const
{
    QSqlQuery query(QSqlDatabase::database(connectionName_));
    QVariantList values;
    EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
    // After a failed statement there is no row to step to, so the list comes back empty.
    while (query.next())
        values.append(query.value(0));
    return values;
}

void TestDatabase::writeConnectionSettings(const QString &programFolder) const
{
    // The values come from the fields the test's own connection was opened with, so the program
    // and the test see the same rows.
    const SettingFile file(QDir(programFolder).filePath(QStringLiteral("Setting.ini")));
    const QString section = QStringLiteral("Koneksi");
    file.write(section, QStringLiteral("a"), host_);
    file.write(section, QStringLiteral("b"), port_);
    file.write(section, QStringLiteral("c"), user_);
    file.write(section, QStringLiteral("d"), password_);
    file.write(section, QStringLiteral("e"), name_);
}

void TestDatabase::writeChartSettings(const QString &programFolder) const
{
    // The chart's tables are loaded into this same database before the settings name it, so one
    // database serves both sections.
    execute(sqlFile("odontogram.sql"));
    const SettingFile file(QDir(programFolder).filePath(QStringLiteral("Setting.ini")));
    const QString section = QStringLiteral("Odontogram");
    file.write(section, QStringLiteral("Server"), host_);
    file.write(section, QStringLiteral("Port"), port_);
    file.write(section, QStringLiteral("Database"), name_);
    file.write(section, QStringLiteral("User"), user_);
    file.write(section, QStringLiteral("Password"), password_);
}
