// Every key table's rows, as the program holds them: each demo request of a row reaches a
// member of that row, so a row's record of its document cannot name a request its own
// member does not serve.
#include "app/KeyTables.h"
#include "data/ProgramPaths.h"
#include "tests/support/MemberRecorder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The demo's stand-ins for its dates, with values of the demo's form.
QString filled(QString request)
{
    return request.replace(QStringLiteral("{TM}"), QStringLiteral("2612"))
        .replace(QStringLiteral("{T}"), QStringLiteral("261224"))
        .replace(QStringLiteral("{Y}"), QStringLiteral("261223"))
        .replace(QStringLiteral("{today}"), QStringLiteral("2026-12-24"))
        .replace(QStringLiteral("{yesterday}"), QStringLiteral("2026-12-23"))
        .replace(QStringLiteral("{age_ahmad}"), QStringLiteral("36+Tahun"))
        .replace(QStringLiteral("{age_rizky}"), QStringLiteral("9+Tahun"));
}

} // namespace

TEST(KeyTables, EveryDemoRequestCallsAMemberOfItsRowAndAnswersItsStatus)
{
    QTemporaryDir drive;
    ProgramPaths::setDriveRoot(drive.path());
    int requests = 0;
    for (const KeyTable &table : KeyTables())
        for (const EndpointDispatcher::Row &row : table.dispatcher->rows()) {
            QStringList members;
            for (const KeyCall &call : row.calls)
                members << call.members();
            for (const QString &request : row.demoRequests) {
                SCOPED_TRACE((table.endpoint + u' ' + request).toStdString());
                MemberRecorder recorder;
                const QByteArray answer = table.dispatcher->withInvoker(recorder.invoker()).dispatch(filled(request));
                ++requests;
                EXPECT_FALSE(recorder.calls.isEmpty()) << "the request calls no member";
                for (const QString &call : recorder.calls)
                    EXPECT_TRUE(members.contains(call.section(u'(', 0, 0))) << call.toStdString() << " is not of the row";
                if (row.status && !row.statusWhen)
                    EXPECT_EQ(QJsonDocument::fromJson(answer).object().value("Status").toString().toStdString(),
                              row.status->toStdString());
            }
        }
    EXPECT_GT(requests, 0);
}
