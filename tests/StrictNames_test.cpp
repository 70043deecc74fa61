/*
 * Checks what happens when a print member sets a text object that its report definition lacks. The
 * fixture points the program at the test definitions and sends printing to a temporary folder, so
 * the number of files there shows whether a member got as far as printing. In strict mode the
 * missing name is also recorded for StrictNames::take(); with the environment variable unset, the
 * member fails in the same way but nothing is recorded.
 */
#include "data/ProgramPaths.h"
#include "printing/shell/ReportWindow.h"
#include "printing/engine/StrictNames.h"
#include "text/Protected.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A print member as the windows write them, on tests/fixtures/reports/strict.json, which
// has the text object txtPetugas.
class frmStrictTest : public ReportWindow {
public:
    frmStrictTest() : ReportWindow(QStringLiteral("StrictTest")) {}

    // The text is set before printing, so a missing object ends the member before any file is
    // written.
    void Cetak(const QString &textObject)
    {
        ReportDesigner &report = newReport(QStringLiteral("strict"));
        setTexts(report, {{textObject, QStringLiteral("Dewi Lestari")}});
        printOrPreview(QStringLiteral("false"), QStringLiteral("StrictTest"));
    }
};

class StrictNamesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Definitions come from the source tree, while Setting.ini and the output live in the
        // temporary folder. The key StrictTest written below must match the name given to
        // printOrPreview().
        ProgramPaths::setAppDir(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures"));
        ProgramPaths::setDriveRoot(drive.path());
        QFile ini(drive.filePath(QStringLiteral("Setting.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Printer]\r\nStrictTest=file:" + drive.filePath(QStringLiteral("printed")) + "~\r\n").toUtf8());
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The member called as a dispatcher calls it: a failure goes to standard error and the
    // dispatcher goes on.
    bool dispatch(const QString &textObject)
    {
        return protectedStep(QStringLiteral("strict test"),
                             [&] { ReportWindow::instance<frmStrictTest>().Cetak(textObject); });
    }
    // A folder that does not exist lists as empty, so this is 0 before the first print.
    qsizetype printed() const { return QDir(drive.filePath(QStringLiteral("printed"))).entryList(QDir::Files).size(); }

    QTemporaryDir drive;
};

TEST_F(StrictNamesTest, AMemberThatSetsATextTheDefinitionLacksIsWrittenDownToFailTheTest)
{
    ASSERT_TRUE(StrictNames::enabled()) << "the test run is strict";
    EXPECT_TRUE(dispatch(QStringLiteral("txtPetugas")));
    EXPECT_EQ(printed(), 1);
    EXPECT_EQ(StrictNames::take(), QStringList());

    // The member stops there, as a missing object always stops it, and the name is written down.
    EXPECT_FALSE(dispatch(QStringLiteral("txtPetugasJaga")));
    // Still the one file from the first call.
    EXPECT_EQ(printed(), 1);
    const QStringList lacking = StrictNames::take();
    ASSERT_EQ(lacking.size(), 1);
    EXPECT_TRUE(lacking[0].endsWith(QStringLiteral("tests/fixtures/reports/strict.json: no object named \"txtPetugasJaga\"")))
        << lacking[0].toStdString();
}

TEST_F(StrictNamesTest, OutsideStrictModeTheFailureIsTheMembersAlone)
{
    const QByteArray strict = qgetenv("TOLVANE_STRICT_NAMES");
    qunsetenv("TOLVANE_STRICT_NAMES");
    // Restores the variable however the test ends, so that later tests in the same process are
    // strict again.
    const auto restore = qScopeGuard([&] { qputenv("TOLVANE_STRICT_NAMES", strict); });
    EXPECT_FALSE(dispatch(QStringLiteral("txtPetugasJaga")));
    EXPECT_EQ(printed(), 0);
    EXPECT_EQ(StrictNames::take(), QStringList());
}

} // namespace
