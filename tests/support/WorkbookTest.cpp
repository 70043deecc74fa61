#include "tests/support/WorkbookTest.h"

#include "tests/support/Python.h"

#include <QDir>
#include <QFile>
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

} // namespace

void WorkbookTest::installTemplate(const QString &form) const
{
    const QString name = QStringLiteral("Formulir RL %1.xlsx").arg(form);
    const QString target = QDir(program.appDir()).filePath(name);
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(TOLVANE_BUILD_DIR)).filePath(name), target)) << name.toStdString();
}

QString WorkbookTest::filledWorkbook()
{
    static const QRegularExpression line(QStringLiteral("^workbook: (.+)$"), QRegularExpression::MultilineOption);
    const QStringList named = nextOutput(line);
    return named.isEmpty() ? QString() : named.last();
}

QStringList WorkbookTest::messagesShown()
{
    static const QRegularExpression shown(QStringLiteral("^\\[[^]]*\\] (.+)$"), QRegularExpression::MultilineOption);
    return nextOutput(shown);
}

QStringList WorkbookTest::nextOutput(const QRegularExpression &line)
{
    QStringList found;
    // The program writes its lines before it answers, but they may reach us after the answer.
    const bool seen = QTest::qWaitFor([&] {
        const QString output = program.output();
        for (auto match = line.globalMatch(output, outputSeen_); match.hasNext();)
            found << match.next().captured(1);
        if (!found.isEmpty())
            outputSeen_ = output.size();
        return !found.isEmpty();
    }, 5000);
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
    for (qsizetype i = 0; i < references.size() && i < values.size(); ++i)
        cells.insert(references[i], QString::fromUtf8(QJsonDocument(QJsonArray{values[i]}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    return cells;
}
