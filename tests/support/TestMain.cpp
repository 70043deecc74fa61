// The main of every test executable: a QApplication (offscreen unless told otherwise)
// so that tests can use sockets, timers, painting and widgets, then GoogleTest. The
// definitions the program has built in are read from the source folder. Every test runs in
// the engine's strict mode (and so does the program it starts): a name a print member uses
// that its definition lacks fails the test that made the member use it.
#include "data/ProgramPaths.h"
#include "data/RuntimeFolder.h"
#include "printing/engine/StrictNames.h"

#include <QApplication>
#include <gmock/gmock.h>

namespace {

class StrictNamesCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo &) override
    {
        const QStringList lacking = StrictNames::take();
        EXPECT_TRUE(lacking.isEmpty()) << "names the definitions lack:\n" << lacking.join(u'\n').toStdString();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TOLVANE_STRICT_NAMES", "1");
    RuntimeFolder::provideIfMissing();
    QApplication app(argc, argv);
    ProgramPaths::setBuiltInReports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StrictNamesCheck);
    return RUN_ALL_TESTS();
}
