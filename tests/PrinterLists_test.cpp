/*
 * Compares the printer lists of the settings window and of a report window with the queues the
 * CUPS sandbox lists. The fixture points the program at a temporary drive, writes a settings file
 * naming a queue and hands the settings window its source of names; all this must be in place
 * before a window opens. Tests then open a window, read its combo box and compare items and order.
 */
#include "data/ProgramPaths.h"
#include "printing/output/ReportPrinters.h"
#include "printing/shell/ReportWindow.h"
#include "service/windows/frmSettingPrinter.h"
#include "tests/support/CupsSandbox.h"
#include "tests/support/OwnCupsScheduler.h"
#include "tests/support/RegisterPreviewWindow.h"
#include "tests/support/ScriptedOperator.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList printerListsItemsOf(const QComboBox &combo)
{
    QStringList items;
    for (int index = 0; index < combo.count(); ++index)
        items << combo.itemText(index);
    return items;
}

// The printer lists the windows offer, against the queues of the private scheduler as
// its own client lists them.
class PrinterLists : public testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_CUPS_SANDBOX();
        ProgramPaths::setDriveRoot(drive.path());
        ProgramPaths::setAppDir(TOLVANE_SOURCE_DIR "/tests/fixtures");
        QFile ini(drive.filePath("Setting.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The "~" ends the stored value and is no part of the name: the report window is expected
        // to show the queue without it.
        ini.write(("[Printer]\r\nRegisterPelayanan=" + CupsSandbox::rawQueue() + "~\r\n").toUtf8());
        // As the program hands it to the settings window.
        frmSettingPrinter::setPrinterNames(&ReportPrinters::installedNames);
    }

    // The source of names is static and would otherwise stay set for tests that run later in the
    // same process.
    void TearDown() override { frmSettingPrinter::setPrinterNames({}); }

    QTemporaryDir drive;
    ScriptedOperator person;
};

TEST_F(PrinterLists, TheSettingsWindowOffersTheQueuesInTheSchedulersOrder)
{
    const QStringList queues = CupsSandbox::listedQueues();
    // Makes sure that a known queue is listed, so the comparison below cannot pass on two empty
    // lists.
    ASSERT_TRUE(queues.contains(CupsSandbox::pdfQueue()));
    frmSettingPrinter window;
    EXPECT_EQ(printerListsItemsOf(*window.findChild<QComboBox *>("Combo2")), queues);
}

TEST_F(PrinterLists, AReportWindowOffersTheQueuesAndShowsTheOneItsKeyNames)
{
    const QStringList queues = CupsSandbox::listedQueues();
    person.screen = true;
    RegisterPreviewWindow &window = ReportWindow::instance<RegisterPreviewWindow>();
    window.Lihat();
    EXPECT_EQ(printerListsItemsOf(*window.cboPrinter), queues);
    EXPECT_EQ(window.cboPrinter->currentText(), CupsSandbox::rawQueue());
    window.close();
    // A deferred deletion waits for an event loop, and none runs here. Delivering it by hand lets
    // a closed window go before the next one is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The lists are the scheduler's as it is when each window opens: no window offers a queue
// that has gone since an earlier one opened, or misses one that came.
TEST_F(PrinterLists, EachWindowOffersTheQueuesAsTheyAreWhenItOpens)
{
    const OwnCupsScheduler scheduler;
    ASSERT_EQ(scheduler.failure(), QString());
    const QString added = QStringLiteral("TolvaneLantai3");
    // Each function opens a window, reads its list and lets the window go, so every call shows the
    // queues as of that moment.
    const std::function<QStringList()> windows[] = {
        [] { return printerListsItemsOf(*frmSettingPrinter().findChild<QComboBox *>("Combo2")); },
        [this] {
            person.screen = true;
            RegisterPreviewWindow &window = ReportWindow::instance<RegisterPreviewWindow>();
            window.Lihat();
            const QStringList items = printerListsItemsOf(*window.cboPrinter);
            window.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return items;
        },
    };
    for (const auto &window : windows) {
        SCOPED_TRACE(&window - windows);
        // Three openings for each window: before the queue exists, while it does and after it is
        // gone. A list kept from an earlier opening would fail the second or the third.
        EXPECT_FALSE(window().contains(added));
        scheduler.addQueue(added);
        EXPECT_EQ(window(), CupsSandbox::listedQueues());
        scheduler.removeQueue(added);
        EXPECT_FALSE(window().contains(added));
    }
}

} // namespace
