/*
 * Runs the tray window in process, with a temporary directory as drive root and a free port for
 * its server. load() starts the server while the window stays hidden, showFromTray() brings the
 * window up, and closing it stops the server. Requests and server events end up in log.txt under
 * the drive root, which the tests read back to see what happened. The SDK tooltip is tested on its
 * own, without a window.
 */
#include "BuildInfo.h"
#include "data/ProgramPaths.h"
#include "service/CardPrinterSdk.h"
#include "service/windows/ZiriVURIMain.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/ScriptedOperator.h"
#include "text/Failure.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TrayWindow : public ::testing::Test {
protected:
    // The window member is already built when this body runs. The drive root and port still take
    // effect because listening begins in load(), which a test calls later.
    TrayWindow()
    {
        ProgramPaths::setDriveRoot(drive.path());
        window.DuvaServer1().setPort(ProgramUnderTest::freePort());
    }

    // Gives an empty string when log.txt cannot be opened, so a log that was never written reads
    // like an empty one.
    QString log() const
    {
        QFile file(drive.filePath(QStringLiteral("log.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    // Declared before the window, so the directory is removed only after the window has been
    // destroyed.
    QTemporaryDir drive;
    ZiriVURIMain window{{{QStringLiteral("\\printvb\\query"), [](const QString &) { return QByteArray("{}"); }}},
                        false, ServerIdentity()};
};

} // namespace

TEST_F(TrayWindow, OffersTheFileMenuWithTheBuildComment)
{
    QStringList items;
    for (QAction *action : window.mnFile()->actions())
        items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("Printer"), QStringLiteral("Koneksi"),
                                  QStringLiteral(TOLVANE_BUILD_COMMENT), QStringLiteral("-"), QStringLiteral("Exit")}));
    EXPECT_EQ(window.windowTitle().toStdString(), "Tolvane");
    EXPECT_TRUE(window.label2ToolTip().isEmpty());
}

TEST(CardPrinterSdk, TooltipNamesTheLibrariesThatReportAVersion)
{
    // An empty version drops its entry altogether, while "None" is shown like any other version.
    // Each entry brings its own "; ", so two of them join without extra punctuation.
    const struct {
        const char *graphics;
        const char *printer;
        const char *tooltip;
    } cases[] = {
        {"", "", ""},
        {"", "None", "Printer: None; "},
        {"2.1.3", "", "Graphics: 2.1.3; "},
        {"2.1.3", "1.0.7", "Graphics: 2.1.3; Printer: 1.0.7; "},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.tooltip);
        EXPECT_EQ(CardPrinterSdk::tooltip(QString::fromLatin1(row.graphics), QString::fromLatin1(row.printer))
                      .toStdString(),
                  row.tooltip);
    }
    // Starting from "x" proves that the calls clear the string rather than leave it untouched.
    QString graphics = QStringLiteral("x");
    QString printer = QStringLiteral("x");
    CardPrinterSdk::GraphicsSdkVersion(graphics);
    CardPrinterSdk::PrinterSdkVersion(printer);
    EXPECT_TRUE(graphics.isEmpty() && printer.isEmpty());
}

TEST_F(TrayWindow, LoadsHiddenAndServesUntilClosedWhichLogsTheStop)
{
    window.load();
    EXPECT_FALSE(window.isVisible());
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(window.DuvaServer1().Port()));
    EXPECT_EQ(client.get("/printvb/query?x").body.toStdString(), "{}");
    EXPECT_EQ(window.router().urlLengkap().toStdString(), "\\printvb\\query");

    window.showFromTray();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_TRUE(client.waitForClose());
    // Skipping empty parts keeps the final line break from counting as a fourth line.
    const QStringList lines = log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(", -1, , 3, 0, , :1237DuvaServer service started")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(", 0, , 2, 1, GET, 127.0.0.1:1237/printvb/query/printvb/query?x")));
    // The stop line still carries /printvb/query, the path of the last request, where the start
    // line had none.
    EXPECT_TRUE(lines[2].endsWith(
        QStringLiteral(", -1, , 3, 1, , :1237/printvb/queryDuvaServer service stopped")));
}

TEST_F(TrayWindow, HidesAgainOnItsHideGestures)
{
    window.load();
    QWidget *background = window.centralWidget();
    const QList<QLabel *> labels = background->findChildren<QLabel *>();
    QLabel *logo = nullptr;
    QLabel *caption = nullptr;
    for (QLabel *label : labels) {
        if (!label->pixmap().isNull())
            logo = label;
        if (label->text() == QLatin1String("@Norwik"))
            caption = label;
    }
    ASSERT_TRUE(logo && caption);
    const std::function<void()> gestures[] = {
        [&] { QTest::mouseDClick(background, Qt::LeftButton); },
        [&] { QTest::mouseDClick(logo, Qt::LeftButton); },
        [&] { QTest::mouseClick(caption, Qt::LeftButton); },
    };
    for (const auto &gesture : gestures) {
        // Shown anew for each gesture, since the one before has hidden the window.
        window.showFromTray();
        ASSERT_TRUE(window.isVisible());
        gesture();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(TrayWindow, FailsToLoadWhenThePortIsTaken)
{
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::Any, window.DuvaServer1().Port()));
    EXPECT_THROW(window.load(), Failure);
    // A listener that could not bind never started.
    EXPECT_FALSE(log().contains(QStringLiteral("DuvaServer service started")));
}

TEST_F(TrayWindow, SettingsItemsOpenTheirWindowsModally)
{
    ScriptedOperator scripted;
    window.mnuSettingPrinter()->trigger();
    window.mnuKoneksi()->trigger();
    ASSERT_EQ(scripted.modalWindows.size(), 2);
}
