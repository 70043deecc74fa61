// The main of every test executable: a QApplication (offscreen unless told otherwise)
// so that tests can use sockets, timers, painting and widgets, then GoogleTest. The
// definitions the program has built in are read from the source folder.
#include "data/ProgramPaths.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramPaths::setBuiltInReports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
