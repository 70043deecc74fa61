/*
 * Drives a guarded report window through its own buttons and checks when it prints, when it tells
 * the operator something and when it does nothing. The fixture lays out a temporary program folder
 * with one report definition and a printer setting, and a small window class exposes the protected
 * controls to the tests. Printers of the form "file:" plus a folder turn each print into a file,
 * so counting files shows what was printed, while the scripted operator collects the messages and
 * modal windows.
 */
#include "data/ProgramPaths.h"
#include "printing/shell/GuardedReportWindow.h"
#include "tests/support/ScriptedOperator.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A counter document on a small definition; it prepares the window as its first step
// unless told not to.
class frmTestGuarded : public GuardedReportWindow {
public:
    void cetak(const QString &view, bool prepare = true)
    {
        if (prepare)
            setPrepared();
        // The name must match guardedTest.json, which SetUp writes under app/reports, and txtTitle
        // must be an object of that definition.
        ReportDesigner &report = newReport(QStringLiteral("guardedTest"));
        report.ReportObjects().Item(QStringLiteral("txtTitle")).SetText(QStringLiteral("Struk"));
        printOrPreview(view, QStringLiteral("TestKey"));
    }
    QString listedPrinter() const { return cboPrinter->currentText(); }
    void choosePrinter(const QString &name) { cboPrinter->setEditText(name); }
    void clickCetak() { cmdCetak->click(); }
    void clickOption() { cmdOption->click(); }
};

class GuardedReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramPaths::setAppDir(dir.filePath(QStringLiteral("app")));
        ProgramPaths::setDriveRoot(dir.path());
        QDir().mkpath(dir.filePath(QStringLiteral("app/reports")));
        QFile definition(dir.filePath(QStringLiteral("app/reports/guardedTest.json")));
        ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
        definition.write(R"({ "page": { "size": "A4" }, "sections": [ { "name": "Header", "kind": "reportHeader",
            "height": 10, "objects": [ { "name": "txtTitle", "kind": "text", "text": "", "x": 0, "y": 0,
            "width": 100, "height": 6 } ] } ] })");
        // A printer named under every key the window might read at load.
        QFile ini(dir.filePath(QStringLiteral("Setting.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The same folder is given for TestKey and for an empty key, so an empty printer box after
        // loading can't be put down to a missing setting.
        ini.write(("[Printer]\r\nTestKey=file:" + dir.filePath(QStringLiteral("printed")) + "~\r\n=file:" +
                   dir.filePath(QStringLiteral("printed")) + "~\r\n")
                      .toUtf8());
        person.screen = true;
    }
    void TearDown() override
    {
        for (QWidget *window : person.shownWindows)
            window->close();
        // Deferred deletions wait for an event loop, and none runs here. Dispatching them by hand
        // finishes them before the temporary folder and the scripted operator go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A folder that was never created lists no files, so 0 also covers a print that never started.
    qsizetype filesIn(const QString &folder) const { return QDir(dir.filePath(folder)).entryList(QDir::Files).size(); }

    QTemporaryDir dir;
    ScriptedOperator person;
};

} // namespace

TEST_F(GuardedReportWindowTest, ThePreviewStartsWithNoPrinterAndCetakSaysSo)
{
    frmTestGuarded &window = ReportWindow::instance<frmTestGuarded>();
    window.cetak(QStringLiteral("true"));
    EXPECT_EQ(window.listedPrinter(), QString());

    window.clickCetak();
    ASSERT_EQ(person.messages.size(), 1);
    EXPECT_EQ(person.messages.at(0).text, QStringLiteral("Printer belum dipilih"));
    EXPECT_EQ(person.messages.at(0).title, QStringLiteral(".: Information"));
    EXPECT_EQ(person.messages.at(0).icon, Operator::Icon::Information);
    EXPECT_EQ(filesIn(QStringLiteral("printed")), 0);

    window.choosePrinter(QStringLiteral("file:") + dir.filePath(QStringLiteral("chosen")));
    window.clickCetak();
    // Still the one message from the first click: with a printer chosen, the second click prints
    // without telling anything.
    EXPECT_EQ(person.messages.size(), 1);
    EXPECT_EQ(filesIn(QStringLiteral("chosen")), 1);
}

TEST_F(GuardedReportWindowTest, AWindowNoMemberPreparedNeitherPrintsNorOpensTheSetup)
{
    frmTestGuarded &unprepared = ReportWindow::instance<frmTestGuarded>();
    unprepared.cetak(QStringLiteral("true"), false);
    unprepared.clickCetak();
    // The missing printer is reported before the preparation counts, so this click gets the same
    // message as in a prepared window. Only with a printer chosen, below, does the missing
    // preparation show, and then silently.
    EXPECT_EQ(person.messages.size(), 1) << "an empty list is told even so";

    unprepared.choosePrinter(QStringLiteral("file:") + dir.filePath(QStringLiteral("chosen")));
    unprepared.clickCetak();
    unprepared.clickOption();
    EXPECT_EQ(filesIn(QStringLiteral("chosen")), 0);
    EXPECT_TRUE(person.modalWindows.isEmpty());

    frmTestGuarded &prepared = ReportWindow::instance<frmTestGuarded>();
    prepared.cetak(QStringLiteral("true"));
    prepared.clickOption();
    EXPECT_EQ(person.modalWindows.size(), 1);
}
