/*
 * Exercises the print, preview and failure paths of a registration report window through a small
 * document defined on disk. SetUp writes a report definition and a printer setting into a
 * temporary folder and points the program paths there; cetakUji then fills in the title through
 * printDocument. Printers are given as folders, so a test learns what was printed by counting
 * files, and what was shown from the lists ScriptedOperator keeps. Windows go away by deferred
 * deletion, which the tests run by hand before they look for the result.
 */
#include "data/PreviewPrinterSetting.h"
#include "data/ProgramPaths.h"
#include "modules/pendaftaran/frmCetakPendaftaran.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TemporaryHome.h"
#include "text/Failure.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A registration document as the window's members are written, on a small definition.
class frmTestPendaftaran : public frmCetakPendaftaran {
public:
    using frmCetakPendaftaran::OnFailure;
    // An empty title makes the fill step throw Failure with number 91, which gives the tests a
    // document that fails midway on demand; onFailure then decides where that failure ends up.
    void cetakUji(const QString &judul, const QString &view, OnFailure onFailure = OnFailure::MessageBox)
    {
        printDocument({QStringLiteral("pendaftaranTest"), QStringLiteral("TestKey")}, view, onFailure,
                      [&](ReportDesigner &report) {
                          if (judul.isEmpty())
                              throw Failure(QStringLiteral("no title"), 91);
                          report.ReportObjects().Item(QStringLiteral("txtJudul")).SetText(judul);
                      });
    }
    QString chosenPrinterText() const { return cboPrinter->currentText(); }
    void setPrinterText(const QString &name) { cboPrinter->setEditText(name); }
    void clickCetak() { cmdCetak->click(); }
};

class frmCetakPendaftaranTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramPaths::setAppDir(dir.filePath(QStringLiteral("app")));
        // Setting.ini lies directly in dir and the definition under app/reports, so both roots
        // must be set before a window prints.
        ProgramPaths::setDriveRoot(dir.path());
        QDir().mkpath(dir.filePath(QStringLiteral("app/reports")));
        QFile definition(dir.filePath(QStringLiteral("app/reports/pendaftaranTest.json")));
        ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
        definition.write(R"({ "page": { "size": "A4" }, "sections": [ { "name": "Header", "kind": "reportHeader",
            "height": 10, "objects": [ { "name": "txtJudul", "kind": "text", "text": "", "x": 0, "y": 0,
            "width": 100, "height": 6 } ] } ] })");
        QFile ini(dir.filePath(QStringLiteral("Setting.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // TestKey sends direct prints into the folder "printed". Both files are flushed and closed
        // when SetUp returns and its QFile objects are destroyed.
        ini.write(("[Printer]\r\nTestKey=file:" + dir.filePath(QStringLiteral("printed")) + "~\r\n").toUtf8());
    }
    void TearDown() override
    {
        for (QWidget *window : person.shownWindows)
            window->close();
        // No event loop runs here, so pending deletions wait until they are sent; sending them now
        // lets the windows go while person and dir still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A folder that does not exist yet lists no files, so the count is 0 before the first print.
    qsizetype filesIn(const QString &folder) const { return QDir(dir.filePath(folder)).entryList(QDir::Files).size(); }

    TemporaryHome home;
    QTemporaryDir dir;
    ScriptedOperator person;
};

TEST_F(frmCetakPendaftaranTest, FalsePrintsAndUnloadsAnythingElsePreviewsInAWindowOfItsOwn)
{
    // QPointer turns null when its window is deleted, which is how the unloading can be seen
    // without touching freed memory.
    QPointer<frmTestPendaftaran> printed(&ReportWindow::instance<frmTestPendaftaran>());
    printed->cetakUji(QStringLiteral("A"), QStringLiteral("false"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(printed.isNull());
    EXPECT_EQ(filesIn(QStringLiteral("printed")), 1);

    person.screen = true;
    // The comparison with "false" is exact: a capital F or an empty string leads to a preview.
    for (const QString &view : {QStringLiteral("False"), QString(), QStringLiteral("true")}) {
        SCOPED_TRACE(view.toStdString());
        frmTestPendaftaran &window = ReportWindow::instance<frmTestPendaftaran>();
        window.cetakUji(QStringLiteral("B"), view);
        EXPECT_EQ(person.shownWindows.last(), &window);
        // A previewed window is no longer the shared instance, so the next document cannot
        // overwrite what it shows.
        EXPECT_NE(&ReportWindow::instance<frmTestPendaftaran>(), &window);
    }
    EXPECT_EQ(person.shownWindows.size(), 3);
    EXPECT_EQ(filesIn(QStringLiteral("printed")), 1);
}

TEST_F(frmCetakPendaftaranTest, CetakRefusesAnEmptyPrinterAndRemembersTheOneItPrintedOn)
{
    person.screen = true;
    frmTestPendaftaran &first = ReportWindow::instance<frmTestPendaftaran>();
    first.cetakUji(QStringLiteral("A"), QString());
    EXPECT_EQ(first.chosenPrinterText(), QString()) << "nothing remembered yet";

    first.clickCetak();
    ASSERT_EQ(person.messages.size(), 1);
    EXPECT_EQ(person.messages.at(0).text, QStringLiteral("Printer belum dipilih"));
    EXPECT_EQ(person.messages.at(0).title, QStringLiteral(".: Information"));
    EXPECT_EQ(person.messages.at(0).icon, Operator::Icon::Information);
    EXPECT_EQ(PreviewPrinterSetting::read(), QString());

    const QString folder = QStringLiteral("file:") + dir.filePath(QStringLiteral("chosen"));
    first.setPrinterText(folder);
    first.clickCetak();
    // A second click must print again from the same open preview and leave a second file beside
    // the first.
    first.clickCetak();
    EXPECT_EQ(filesIn(QStringLiteral("chosen")), 2);
    EXPECT_EQ(PreviewPrinterSetting::read(), folder);

    frmTestPendaftaran &second = ReportWindow::instance<frmTestPendaftaran>();
    second.cetakUji(QStringLiteral("B"), QStringLiteral("x"));
    EXPECT_EQ(second.chosenPrinterText(), folder);
}

TEST_F(frmCetakPendaftaranTest, AFailingMemberShowsNumberAndDescriptionOrReachesTheCaller)
{
    QPointer<frmTestPendaftaran> boxed(&ReportWindow::instance<frmTestPendaftaran>());
    boxed->cetakUji(QString(), QStringLiteral("false"));
    ASSERT_EQ(person.messages.size(), 1);
    EXPECT_EQ(person.messages.at(0).text, QStringLiteral("91 no title"));
    EXPECT_EQ(person.messages.at(0).buttons, Operator::Buttons::Ok);

    QPointer<frmTestPendaftaran> silent(&ReportWindow::instance<frmTestPendaftaran>());
    // Deferred deletion has not run yet, so both windows are still alive and their addresses can
    // be compared.
    EXPECT_NE(silent.data(), boxed.data());
    EXPECT_THROW(silent->cetakUji(QString(), QStringLiteral("false"), frmTestPendaftaran::OnFailure::ReachCaller),
                 Failure);
    // The count stays at the one box from the first failure: with ReachCaller the exception
    // replaces the message.
    EXPECT_EQ(person.messages.size(), 1);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxed.isNull() && silent.isNull()) << "a failed member's window is discarded";
    EXPECT_EQ(filesIn(QStringLiteral("printed")), 0);
}

} // namespace
