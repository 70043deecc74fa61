/*
 * Checks that a file name is joined with a single slash to the folder set beforehand for the whole
 * process.
 */
#include "data/ProgramPaths.h"

#include <gtest/gtest.h>

TEST(ProgramPaths, DriveRootAndAppDirFilesAreJoinedToTheirFolders)
{
    ProgramPaths::setDriveRoot("/tmp/drive");
    ProgramPaths::setAppDir("/tmp/drive/program");
    EXPECT_EQ(ProgramPaths::atDriveRoot("log.txt").toStdString(), "/tmp/drive/log.txt");
    EXPECT_EQ(ProgramPaths::inAppDir("Setting.ini").toStdString(), "/tmp/drive/program/Setting.ini");
}
