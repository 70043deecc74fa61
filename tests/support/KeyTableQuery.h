#pragma once

#include "data/EndpointDispatcher.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <string>

// The queries a key-table test sends and the calls it expects a MemberRecorder to write.
namespace KeyTableQuery {

// key=v0&n1=v1&...: the key and the values v0 onwards on parts 0 to count - 1; a bare
// part is written without its "=".
inline QString queryOf(const char *key, int count, int bare = -1)
{
    QString query = QString::fromLatin1(key);
    for (int part = 0; part < count; ++part) {
        if (part > 0)
            query += QStringLiteral("&n%1").arg(part);
        if (part != bare)
            query += QStringLiteral("=v%1").arg(part);
    }
    return query;
}

// The member called with the values of queryOf at those positions, in parameter order.
inline QString callOf(const char *member, const QList<int> &positions)
{
    QStringList values;
    for (int position : positions)
        values << QStringLiteral("v%1").arg(position);
    return QString::fromLatin1(member) + u'(' + values.join(u'|') + u')';
}

// The endpoint's answer to a query with a recorder in place of its members, whose calls
// land in calls. Where the test has no database, opening the connection fails and tells
// the operator.
inline std::string answerOf(const EndpointDispatcher &endpoint, const QString &query, QStringList &calls)
{
    ScriptedOperator operatorOfTest;
    MemberRecorder recorder;
    const QByteArray answer = endpoint.withInvoker(recorder.invoker()).dispatch(query);
    calls = recorder.calls;
    return answer.toStdString();
}

// The answer {"Status":text}.
inline std::string status(const char *text)
{
    return std::string(R"({"Status":")") + text + R"("})";
}

} // namespace KeyTableQuery
