/*
 * Drives the program through requests and checks what it reports and writes. A request is followed
 * by a look at the program's output, where nextOutput picks out workbook or message lines after
 * outputSeen_; the path found there goes to a Python script that reads cells back through
 * openpyxl. fill and expectOneMessageAndNoWorkbook join these steps, and each makes its request
 * before it looks.
 */
#include "tests/support/WorkbookTest.h"

#include "tests/support/Patience.h"
#include "tests/support/Python.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QTest>

namespace {

const char *const ReadCells = R"py(
import json, sys
from openpyxl import load_workbook
sheet = load_workbook(sys.argv[1]).active
print(json.dumps([sheet[reference].value for reference in sys.argv[2:]], ensure_ascii=False))
)py";

// A message box, as the program without a screen writes it: "[title] text".
const QRegularExpression MessageLine(QStringLiteral("^\\[[^]]*\\] (.+)$"), QRegularExpression::MultilineOption);

} // namespace

QString workbookTemplate(const QString &form)
{
    return QDir(QStringLiteral(TOLVANE_BUILD_DIR)).filePath(QStringLiteral("Formulir RL %1.xlsx").arg(form));
}

void WorkbookTest::installTemplate(const QString &form) const
{
    const QString source = workbookTemplate(form);
    const QString target = QDir(program.appDir()).filePath(QFileInfo(source).fileName());
    // QFile::copy does not overwrite, so a template already there has to go first.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
}

QString WorkbookTest::filledWorkbook()
{
    static const QRegularExpression line(QStringLiteral("^workbook: (.+)$"), QRegularExpression::MultilineOption);
    const QStringList named = nextOutput(line);
    return named.isEmpty() ? QString() : named.last();
}

QStringList WorkbookTest::messagesShown()
{
    return nextOutput(MessageLine);
}

bool WorkbookTest::anyMessageShown()
{
    // Neither waits nor moves outputSeen_, so it also finds messages that messagesShown has
    // already returned.
    return program.output().contains(MessageLine);
}

// Both kinds of line share outputSeen_: a look that finds a workbook line also passes over message
// lines already written, and the other way round.
QStringList WorkbookTest::nextOutput(const QRegularExpression &line)
{
    QStringList found;
    // The program writes its lines before it answers, but they may reach us after the answer.
    const bool seen = QTest::qWaitFor([&] {
        const QString output = program.output();
        for (auto match = line.globalMatch(output, outputSeen_); match.hasNext();)
            found << match.next().captured(1);
        // The mark moves only when something was found, so a wait that finds nothing skips no
        // output.
        if (!found.isEmpty())
            outputSeen_ = output.size();
        return !found.isEmpty();
    }, Patience::UntilHungMs);
    return seen ? found : QStringList();
}

QStringList WorkbookTest::workbooksLeft() const
{
    return QDir(QDir(program.driveRoot()).filePath(QStringLiteral("workbooks")))
        .entryList({QStringLiteral("*.xlsx")}, QDir::Files);
}

QMap<QString, QString> WorkbookTest::cells(const QString &workbook, const QStringList &references)
{
    const QJsonArray values = QJsonDocument::fromJson(runPython(ReadCells, QStringList{workbook} + references).toUtf8()).array();
    QMap<QString, QString> cells;
    // QJsonDocument takes an array or object at the top, so the value is wrapped: 12 becomes
    // "[12]", and cutting both brackets leaves "12".
    for (qsizetype i = 0; i < references.size() && i < values.size(); ++i)
        cells.insert(references[i], QString::fromUtf8(QJsonDocument(QJsonArray{values[i]}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    return cells;
}

void WorkbookTest::expectCells(const QString &workbook, const QList<ExpectedCell> &expected)
{
    QStringList references;
    for (const ExpectedCell &cell : expected)
        references << cell.reference;
    const QMap<QString, QString> read = cells(workbook, references);
    // A cell that was not read gives an empty string here, which differs from the "null" of an
    // empty cell.
    for (const ExpectedCell &cell : expected)
        EXPECT_EQ(read.value(cell.reference).toStdString(), cell.value.toStdString()) << cell.reference.toStdString();
}

QString WorkbookTest::fill(const QByteArray &target, const QString &form)
{
    EXPECT_EQ(request(target).toStdString(), WorkbookAnswer);
    const QString workbook = filledWorkbook();
    EXPECT_TRUE(workbook.startsWith(QDir(program.driveRoot()).filePath(QStringLiteral("workbooks/Formulir RL ") + form)))
        << workbook.toStdString() << program.output().toStdString();
    return workbook;
}

void WorkbookTest::expectOneMessageAndNoWorkbook(const QByteArray &target, const QString &message)
{
    EXPECT_EQ(request(target).toStdString(), WorkbookAnswer);
    const QStringList messages = messagesShown();
    ASSERT_EQ(messages.size(), 1) << program.output().toStdString();
    EXPECT_TRUE(messages.first().contains(message)) << messages.first().toStdString();
    // Searches the whole output, not just the new part, so no earlier request in the test may have
    // filled a workbook.
    EXPECT_FALSE(program.output().contains(QStringLiteral("workbook: ")));
    EXPECT_TRUE(workbooksLeft().isEmpty());
}
