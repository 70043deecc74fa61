#pragma once

#include "data/EndpointDispatcher.h"
#include "tests/support/KeyTableQuery.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <span>
#include <string>

// One key of an endpoint's table: the member it calls, the positions of the values it
// passes in parameter order, and the endpoint's answer.
struct KeyRow {
    const char *key;
    const char *member;
    QList<int> positions;
    const char *answer;
};

// A test of an endpoint's key table, with a recorder in place of its members.
class KeyTableTest : public ::testing::Test {
protected:
    explicit KeyTableTest(const EndpointDispatcher &endpoint) : endpoint_(endpoint) {}

    // The answer to query; the members it called land in recorder.calls.
    std::string answer(const QString &query)
    {
        recorder.calls.clear();
        return endpoint_.withInvoker(recorder.invoker()).dispatch(query).toStdString();
    }

    // The endpoint's keys in the order it compares them.
    QStringList keys() const
    {
        QStringList keys;
        for (const EndpointDispatcher::Row &row : endpoint_.rows())
            keys << row.key;
        return keys;
    }

    static QStringList keysOf(std::span<const KeyRow> rows)
    {
        QStringList keys;
        for (const KeyRow &row : rows)
            keys << QString::fromLatin1(row.key);
        return keys;
    }

    // Each key with values on parts 0 to parts - 1 calls its member with its values; the key
    // alone calls only a member that takes no value. Both are answered with the row's answer.
    void expectEveryKeyCallsItsMember(std::span<const KeyRow> rows, int parts)
    {
        for (const KeyRow &row : rows) {
            SCOPED_TRACE(row.key);
            EXPECT_EQ(answer(KeyTableQuery::queryOf(row.key, parts)), row.answer);
            EXPECT_EQ(recorder.calls, QStringList{KeyTableQuery::callOf(row.member, row.positions)});
            EXPECT_EQ(answer(QString::fromLatin1(row.key)), row.answer);
            EXPECT_EQ(recorder.calls.size(), row.positions.isEmpty() ? 1 : 0);
        }
    }

    // A key whose last value's part is missing, or there without "=", calls nothing and is
    // answered all the same.
    void expectAKeyWithoutItsLastValueCallsNothing(std::span<const KeyRow> rows, int parts)
    {
        for (const KeyRow &row : rows) {
            if (row.positions.isEmpty())
                continue;
            SCOPED_TRACE(row.key);
            const int last = row.positions.last();
            EXPECT_EQ(answer(KeyTableQuery::queryOf(row.key, last)), row.answer);
            EXPECT_TRUE(recorder.calls.isEmpty());
            EXPECT_EQ(answer(KeyTableQuery::queryOf(row.key, parts, last)), row.answer);
            EXPECT_TRUE(recorder.calls.isEmpty());
        }
    }

    // Opening the connection without settings tells the operator.
    ScriptedOperator operatorOfTest;
    MemberRecorder recorder;

private:
    const EndpointDispatcher &endpoint_;
};
