/*
 * Runs WorkbookWindow::fillWorkbook against a template made by openpyxl in a temporary program
 * folder, with a second temporary folder as the drive that receives the copies. The tests pass a
 * fill function that writes cells or throws, then look at what is left: the files in the drive's
 * workbooks folder, the messages the scripted operator recorded, standard error and the override
 * cursor. The folders must be set before a fill, which the fixture does for each test.
 */
#include "data/ProgramPaths.h"
#include "printing/output/XlsxWorkbook.h"
#include "printing/shell/WorkbookWindow.h"
#include "tests/support/Python.h"
#include "tests/support/ScriptedOperator.h"
#include "text/Failure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The only sheet is "RL 9.9"; the failure case that selects "RL 3.1" relies on that.
const char *const MakeTemplate = R"py(
import sys
from openpyxl import Workbook
book = Workbook()
book.active.title = "RL 9.9"
book.active["A1"] = "FORMULIR RL 9.9"
book.save(sys.argv[1])
)py";

// The values of the cells named after the file, one a line.
const char *const WorkbookWindowReadCells = R"py(
import sys
from openpyxl import load_workbook
sheet = load_workbook(sys.argv[1]).active
print("\n".join(str(sheet[reference].value) for reference in sys.argv[2:]))
)py";

QString workbookWindowPython(const char *script, const QStringList &arguments)
{
    return runPython(script, arguments).trimmed();
}

// Makes these names public here, so that the tests can call the static fillWorkbook without
// building a window.
struct TestWorkbook : WorkbookWindow {
    using WorkbookWindow::FailureShown;
    using WorkbookWindow::Pointer;
    using WorkbookWindow::fillWorkbook;
};

class WorkbookWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramPaths::setAppDir(programFolder.path());
        ProgramPaths::setDriveRoot(drive.path());
        workbookWindowPython(MakeTemplate, {templatePath});
    }

    // QDir lists by name unless told otherwise, so first() and last() below mean name order, not
    // the order of creation.
    QStringList workbooks() const
    {
        return QDir(drive.filePath(QStringLiteral("workbooks"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    }

    QByteArray templateBytes() const
    {
        QFile file(templatePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are initialised in the order they are declared: programFolder has to stay above
    // templatePath, whose initialiser asks it for a path.
    QTemporaryDir programFolder, drive;
    const QString templatePath = programFolder.filePath(QStringLiteral("Formulir RL 9.9.xlsx"));
    ScriptedOperator operatorOfTest;
};

} // namespace

TEST_F(WorkbookWindowTest, FillsANewCopyOfTheTemplateEachTimeAndNamesIt)
{
    const QByteArray before = templateBytes();
    for (const char *year : {"2024", "2025"}) {
        testing::internal::CaptureStderr();
        TestWorkbook::fillWorkbook(QStringLiteral("9.9"), [&](XlsxWorkbook &workbook) {
            workbook.setText(7, 4, QString::fromLatin1(year));
        });
        const std::string written = testing::internal::GetCapturedStderr();
        const QStringList copies = workbooks();
        ASSERT_FALSE(copies.isEmpty());
        // The second copy is found by last(), so this holds only while a later copy's name sorts
        // after the earlier one's.
        const QString copy = QDir(drive.filePath(QStringLiteral("workbooks"))).filePath(copies.last());
        EXPECT_NE(written.find("workbook: " + copy.toStdString()), std::string::npos) << written;
        // Row 7, column 4 is D7. The first pass expects "2024" and then the template's own A1 on
        // the next line, which shows that the copy kept what was not written.
        EXPECT_EQ(workbookWindowPython(WorkbookWindowReadCells, {copy, QStringLiteral("D7"), QStringLiteral("A1")}),
                  QLatin1String(year) + QStringLiteral("\nFORMULIR RL 9.9"));
    }
    // Two files after two fills: the second fill took a name of its own and did not overwrite the
    // first copy.
    EXPECT_EQ(workbooks().size(), 2);
    EXPECT_TRUE(workbooks().first().startsWith(QStringLiteral("Formulir RL 9.9")));
    EXPECT_EQ(templateBytes(), before);
    EXPECT_TRUE(operatorOfTest.messages.isEmpty());
}

TEST_F(WorkbookWindowTest, AFailureShowsOneMessageAndLeavesNoWorkbook)
{
    // SetUp makes a template for form 9.9 alone, so 1.1 fails before any filling, while the other
    // two fail inside the fill function. The last message is given without its beginning, hence
    // the contains() below.
    const struct {
        const char *what;
        const char *form;
        std::function<void(XlsxWorkbook &)> fill;
        QString message;
    } cases[] = {
        {"no template", "1.1", [](XlsxWorkbook &) {},
         programFolder.filePath(QStringLiteral("Formulir RL 1.1.xlsx")) + QStringLiteral(": the template is missing")},
        {"a failing query", "9.9", [](XlsxWorkbook &) { throw Failure(QStringLiteral("the query failed")); },
         QStringLiteral("the query failed")},
        {"a cell after others", "9.9",
         [](XlsxWorkbook &workbook) {
             // A cell is written before the step that fails, so the case covers a copy already
             // being worked on: it too must be gone afterwards.
             workbook.setNumber(8, 4, 1);
             workbook.selectSheet(QStringLiteral("RL 3.1"));
         },
         QStringLiteral(": the workbook has no sheet \"RL 3.1\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        operatorOfTest.messages.clear();
        TestWorkbook::fillWorkbook(QString::fromLatin1(c.form), c.fill);
        ASSERT_EQ(operatorOfTest.messages.size(), 1);
        EXPECT_TRUE(operatorOfTest.messages.first().text.contains(c.message))
            << operatorOfTest.messages.first().text.toStdString();
        EXPECT_EQ(operatorOfTest.messages.first().buttons, Operator::Buttons::Ok);
        EXPECT_TRUE(workbooks().isEmpty());
    }
}

TEST_F(WorkbookWindowTest, AFormThatShowsNoFailureWritesItOnStandardErrorAndLeavesNoWorkbook)
{
    // The expected line begins with the form's name, which the message box texts above are not
    // checked for. Again form 2 has no template, and 9.9 fails while filling.
    const struct {
        const char *form;
        std::function<void(XlsxWorkbook &)> fill;
        std::string line;
    } cases[] = {
        {"2", [](XlsxWorkbook &) {},
         "Formulir RL 2: " + programFolder.filePath(QStringLiteral("Formulir RL 2.xlsx")).toStdString()
             + ": the template is missing"},
        {"9.9", [](XlsxWorkbook &) { throw Failure(QStringLiteral("the view failed")); },
         "Formulir RL 9.9: the view failed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        testing::internal::CaptureStderr();
        TestWorkbook::fillWorkbook(QString::fromLatin1(c.form), c.fill, TestWorkbook::FailureShown::StandardError);
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_NE(written.find(c.line), std::string::npos) << written;
        EXPECT_TRUE(operatorOfTest.messages.isEmpty());
        EXPECT_TRUE(workbooks().isEmpty());
    }
}

TEST_F(WorkbookWindowTest, ThePointerIsBusyAsTheFormAsksAndDefaultAgainOnEveryWayOut)
{
    // Records whether the pointer was busy when each message box opened.
    struct PointerOperator : ScriptedOperator {
        Answer message(const Message &message) override
        {
            // overrideCursor() is null when no override is set, so this notes the pointer's state
            // at the moment the message opens, before the scripted answer is given.
            busyAtMessage.append(QGuiApplication::overrideCursor() != nullptr);
            return ScriptedOperator::message(message);
        }
        QList<bool> busyAtMessage;
    } pointerOperator;
    // The two busy kinds differ only when a fill fails: BusyThroughMessage keeps the busy pointer
    // while the message is open, BusyUntilMessage restores it first.
    const struct {
        TestWorkbook::Pointer pointer;
        bool busyWhileFilling;
        bool busyAtMessage;
    } cases[] = {
        {TestWorkbook::Pointer::BusyThroughMessage, true, true},
        {TestWorkbook::Pointer::BusyUntilMessage, true, false},
        {TestWorkbook::Pointer::Unchanged, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.pointer));
        for (const bool fails : {false, true}) {
            pointerOperator.busyAtMessage.clear();
            bool busyWhileFilling = false;
            // The captured text is dropped; capturing only keeps what a fill writes there out of
            // the test's own output.
            testing::internal::CaptureStderr();
            TestWorkbook::fillWorkbook(
                QStringLiteral("9.9"),
                [&](XlsxWorkbook &) {
                    busyWhileFilling = QGuiApplication::overrideCursor() != nullptr;
                    if (fails)
                        throw Failure(QStringLiteral("the query failed"));
                },
                TestWorkbook::FailureShown::Message, c.pointer);
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(busyWhileFilling, c.busyWhileFilling);
            // A failing fill must open exactly one message, which gives a list of one entry; a
            // successful fill must open none, which leaves the list empty.
            EXPECT_EQ(pointerOperator.busyAtMessage, fails ? QList<bool>{c.busyAtMessage} : QList<bool>{});
            // Qt keeps override cursors on a stack, so null here means every one set was also
            // restored. A leftover would make the next pass look busy as well.
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
    }
}
