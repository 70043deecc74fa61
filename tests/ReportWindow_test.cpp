/*
 * Takes report windows from their shared slot through printing, preview or failure to their
 * unloading, in a temporary folder that holds a small report definition. A ScriptedOperator
 * records the windows and messages, and the files that appear under "printed" or "preview" tell
 * which way a report went. Windows are deleted through posted events, so a test delivers those by
 * hand before it asks a QPointer whether the window is gone. The failure box and the day-long
 * period text are checked without a window.
 */
#include "data/ProgramPaths.h"
#include "data/RequestInProgress.h"
#include "printing/compose/ReportTexts.h"
#include "printing/shell/FailureBox.h"
#include "printing/shell/ReportWindow.h"
#include "tests/support/ScriptedOperator.h"
#include "text/Failure.h"
#include "text/FailureLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// ReportWindow::instance takes no arguments, so the printer key is fixed in a default constructor.
// The two members stand for a print that succeeds and one that fails.
class frmTestReport : public ReportWindow {
public:
    frmTestReport() : ReportWindow(QStringLiteral("TestKey")) {}

    // "shellTest" and "txtTitle" must match the definition that SetUp writes. The title is set
    // before printOrPreview, which hands the report on as it then is.
    void Cetak(const QString &title, const QString &view)
    {
        ReportDesigner &report = newReport(QStringLiteral("shellTest"));
        report.ReportObjects().Item(QStringLiteral("txtTitle")).SetText(title);
        printOrPreview(view, QStringLiteral("TestKey"));
    }
    // Fails before it prints: its definition is missing; leaving its slot first, or not.
    void CetakTanpaDefinisi(const QString &view, bool leavingFirst)
    {
        // Out of the slot, the window can no longer be found through instance(), so its cleanup
        // has to work without the slot.
        if (leavingFirst)
            leaveSlot();
        // SetUp writes no definition of this name, so the failure comes before anything is
        // printed.
        newReport(QStringLiteral("noSuchDefinition"));
        printOrPreview(view, QStringLiteral("TestKey"));
    }
};

// Every test gets its own folder and operator, but ProgramPaths is static, so SetUp has to point
// it at the new folder each time.
class ReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program folder lies one level below the drive root: definitions are in app/reports,
        // while Setting.ini and the "preview" folder are directly under the root.
        ProgramPaths::setAppDir(dir.filePath(QStringLiteral("app")));
        ProgramPaths::setDriveRoot(dir.path());
        QDir().mkpath(dir.filePath(QStringLiteral("app/reports")));
        // The file is closed, and its content written out, when this local goes at the end of
        // SetUp, before the test body needs it.
        QFile definition(dir.filePath(QStringLiteral("app/reports/shellTest.json")));
        ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
        definition.write(R"({ "page": { "size": "A4" }, "sections": [ { "name": "Header", "kind": "reportHeader",
            "height": 10, "objects": [ { "name": "txtTitle", "kind": "text", "text": "", "x": 0, "y": 0,
            "width": 100, "height": 6 } ] } ] })");
    }

    // A folder that does not exist yet gives an empty list, so files can be counted before the
    // first print.
    QStringList filesIn(const QString &folder) const
    {
        return QDir(dir.filePath(folder)).entryList(QDir::Files);
    }

    // Opening with WriteOnly truncates the file, so each call replaces the previous printer. An
    // empty name leaves the key with nothing before its "~".
    void setPrinter(const QString &name) const
    {
        QFile ini(dir.filePath(QStringLiteral("Setting.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Printer]\r\nTestKey=" + name + "~\r\n").toUtf8());
    }

    QTemporaryDir dir;
    ScriptedOperator person;
};

} // namespace

TEST_F(ReportWindowTest, APrintMemberLeavesTheSharedInstanceSoEachPreviewStaysOpen)
{
    // With a screen the previews are shown and stay open. The other tests leave this unset, and
    // there a preview writes a file and its window unloads.
    person.screen = true;
    frmTestReport &first = ReportWindow::instance<frmTestReport>();
    EXPECT_EQ(&first, &ReportWindow::instance<frmTestReport>());
    first.Cetak(QStringLiteral("one"), QStringLiteral("true"));

    frmTestReport &second = ReportWindow::instance<frmTestReport>();
    // Cetak has taken the first window out of the slot, so instance() makes another. The first is
    // still alive, so the two addresses cannot coincide.
    EXPECT_NE(&first, &second);
    // "False" previews just as "true" does, because the comparison is exact and only the
    // lower-case "false" prints.
    second.Cetak(QStringLiteral("two"), QStringLiteral("False"));

    EXPECT_EQ(person.shownWindows, (QList<QWidget *>{&first, &second}));
    // Maximised before it is shown, so no window opens at its own size first.
    EXPECT_EQ(person.shownMaximised, (QList<bool>{true, true}));
    EXPECT_TRUE(first.isVisible() && second.isVisible());
    QPointer<QWidget> closed(&first);
    first.close();
    // close() only schedules the deletion, and no event loop runs here to carry it out. After this
    // line the reference first is dangling.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    second.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ReportWindowTest, PrintsOnlyForFalseAndUnloadsTheWindowEitherWay)
{
    // With the "file:" prefix the printer writes a file into the named folder, so printing can be
    // counted like previewing.
    setPrinter(QStringLiteral("file:") + dir.filePath(QStringLiteral("printed")));
    const struct {
        const char *view;
        const char *folder;
    } cases[] = {{"false", "printed"}, {"FALSE", "preview"}, {"", "preview"}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.view);
        // Counted anew for each row because two rows share a folder: the last one finds one
        // preview there and must leave two.
        const qsizetype before = filesIn(QString::fromLatin1(row.folder)).size();
        QPointer<frmTestReport> window(&ReportWindow::instance<frmTestReport>());
        window->Cetak(QStringLiteral("x"), QString::fromLatin1(row.view));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(filesIn(QString::fromLatin1(row.folder)).size(), before + 1);
    }
}

// A print member that fails, or finds nothing to print, leaves its window in the slot, or
// out of it and not unloaded: the request's end unloads it with its report.
TEST_F(ReportWindowTest, AWindowWhoseMemberFailedGoesAtTheEndOfTheRequest)
{
    for (const bool leavingFirst : {false, true}) {
        SCOPED_TRACE(leavingFirst);
        QPointer<frmTestReport> failed;
        {
            // Its destructor at the closing brace ends the request, so the window is still there
            // for the checks inside the block and is due for unloading after it.
            const RequestInProgress serving;
            failed = &ReportWindow::instance<frmTestReport>();
            EXPECT_ANY_THROW(failed->CetakTanpaDefinisi(QStringLiteral("false"), leavingFirst));
            // Within the request one left in its slot is still the one its dispatcher reaches.
            if (!leavingFirst)
                EXPECT_EQ(failed.data(), &ReportWindow::instance<frmTestReport>());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(failed.isNull());
    }
    // The slot must still serve a new window after a failure. This one never prints, so nothing
    // unloads it and the test deletes it itself.
    QPointer<frmTestReport> next(&ReportWindow::instance<frmTestReport>());
    delete next.data();
}

TEST_F(ReportWindowTest, AMissingPrinterFailsNamingTheKeyAndPrintsNothing)
{
    // Covers a key without a printer name and a name that belongs to no installed printer.
    for (const QString &printer : {QString(), QStringLiteral("No Such Printer")}) {
        SCOPED_TRACE(printer.toStdString());
        setPrinter(printer);
        QPointer<frmTestReport> window(&ReportWindow::instance<frmTestReport>());
        try {
            window->Cetak(QStringLiteral("x"), QStringLiteral("false"));
            // Reached only when Cetak returns normally; without it a print that did not fail would
            // pass unnoticed.
            ADD_FAILURE() << "printed without a printer";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.description().startsWith(QStringLiteral("printer key TestKey: ")))
                << failure.description().toStdString();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // No request scope is open here: a window that fails for want of a printer is gone as soon
        // as its posted deletion is delivered.
        EXPECT_TRUE(window.isNull());
    }
}

// The box is the operator's; the failure line beside it is the log's, where the box of a
// headless or autostarted program would otherwise leave no trace.
TEST(FailureBox, ShowsTheNumberAndDescriptionWithOnlyOkAndWritesTheFailureLine)
{
    // The box shows the number, a blank and the description, with 0 for a Failure without a number
    // and for other exceptions. The log line has the given name instead of the number, and a line
    // break is written as a backslash and n so that the entry stays on one line.
    const struct {
        std::function<void()> fail;
        QString text;
        QString line;
    } cases[] = {
        {[] { throw Failure(QStringLiteral("Type mismatch"), 13); }, QStringLiteral("13 Type mismatch"),
         QStringLiteral("crTest: Type mismatch")},
        {[] { throw Failure(QStringLiteral("the query failed: ERROR: syntax\nLINE 1")); },
         QStringLiteral("0 the query failed: ERROR: syntax\nLINE 1"),
         QStringLiteral("crTest: the query failed: ERROR: syntax\\nLINE 1")},
        {[] { throw std::runtime_error("out of paper"); }, QStringLiteral("0 out of paper"),
         QStringLiteral("crTest: out of paper")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList lines;
        FailureLine::installSink([&](FailureLine::Kind kind, const QString &line) {
            EXPECT_EQ(kind, FailureLine::Kind::Failure);
            lines << line;
        });
        // Declared after lines, so it is destroyed first and the sink never outlives the list it
        // refers to, even when the ASSERT below returns early.
        const auto noSink = qScopeGuard([] { FailureLine::installSink({}); });
        ScriptedOperator person;
        // Thrown and caught for real, so that show() gets each exception as the std::exception
        // reference a caller's handler would hold.
        try {
            c.fail();
        } catch (const std::exception &failure) {
            FailureBox::show(QStringLiteral("crTest"), failure);
        }
        // Has to be an ASSERT, because the next lines index the first message.
        ASSERT_EQ(person.messages.size(), 1);
        EXPECT_EQ(person.messages[0].text, c.text);
        EXPECT_EQ(person.messages[0].title, QCoreApplication::applicationName());
        EXPECT_EQ(person.messages[0].buttons, Operator::Buttons::Ok);
        EXPECT_EQ(lines, QStringList{c.line});
    }
}

TEST(ReportTexts, PeriodTextRunsFromTheFirstDaysStartToTheLastDaysEnd)
{
    // The time given is dropped, unlike in PeriodBetween: 14:00:00 becomes the start of that day,
    // and the last day runs to 23:59:59.
    EXPECT_EQ(ReportTexts::PeriodText(QStringLiteral("2024-03-01 14:00:00"), QStringLiteral("2024-03-31")).toStdString(),
              "01/03/2024 00:00:00  s/d  31/03/2024 23:59:59");
    EXPECT_THROW(ReportTexts::PeriodText(QStringLiteral("2024-03-01"), QStringLiteral("akhir")), Failure);
}
