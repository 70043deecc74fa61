#pragma once

#include <QString>
#include <QVariantList>

// A fresh database of its own on the test server (the PG* variables pg_virtualenv
// exports) with db/schema.sql loaded, dropped again when the object goes. Its settings
// can be written as a program-folder Setting.ini, so the program under test connects
// to it the way it connects to the hospital's.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString host() const { return host_; }
    QString port() const { return port_; }
    QString user() const { return user_; }
    QString password() const { return password_; }
    QString name() const { return name_; }

    // Runs one or more SQL statements on this database; fails the test when they fail.
    void execute(const QString &sql) const;
    // The first column of every row of a query on this database.
    QVariantList column(const QString &sql) const;

    // Writes section Koneksi (a host, b port, c user, d password in plain form, e
    // database) into programFolder/Setting.ini.
    void writeConnectionSettings(const QString &programFolder) const;
    // Makes this the chart database: loads db/odontogram.sql and writes section
    // Odontogram (Server, Port, Database, User, Password) into programFolder/Setting.ini.
    void writeChartSettings(const QString &programFolder) const;

private:
    QString host_, port_, user_, password_, name_;
    QString connectionName_;
};
