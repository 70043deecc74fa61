#pragma once

#include "tests/support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

// A session of the test's own that holds a table locked until release(), so that a
// request reading it waits inside the program.
class TableLock {
public:
    TableLock(const TestDatabase &database, const QString &table)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Name);
        db.setHostName(database.host());
        if (!database.port().isEmpty())
            db.setPort(database.port().toInt());
        db.setUserName(database.user());
        db.setPassword(database.password());
        db.setDatabaseName(database.name());
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery lock(db);
        EXPECT_TRUE(lock.exec(QStringLiteral("BEGIN")));
        EXPECT_TRUE(lock.exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(table)));
    }
    ~TableLock()
    {
        release();
        QSqlDatabase::removeDatabase(Name);
    }
    // True once a session of the database waits for a lock (the program's query, held by
    // this one), within timeoutMs.
    static bool aSessionWaits(const TestDatabase &database, int timeoutMs = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                return !database
                            .column(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database()"
                                                   " AND wait_event_type = 'Lock'"))
                            .isEmpty();
            },
            timeoutMs);
    }

    void release()
    {
        QSqlDatabase db = QSqlDatabase::database(Name, false);
        if (db.isOpen()) {
            QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            db.close();
        }
    }

private:
    static inline const QString Name = QStringLiteral("table lock");
};
