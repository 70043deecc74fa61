#pragma once

#include <QString>
#include <QStringList>

// The command line: tolvane [--headless] [--port N] [--drive-root DIR] [--app-dir DIR].
struct ProgramOptions {
    bool headless = false;
    int port = 1237;
    QString driveRoot;  // empty: the mount point that holds the program's folder
    QString appDir;     // empty: the executable's folder
    bool showHelp = false;
    QString helpText;
    QString error;      // not empty when the command line is wrong

    static ProgramOptions parse(const QStringList &arguments);
    // True when the arguments ask for no windows (--headless, or only the help), before any
    // Qt application exists: then the program needs no display.
    static bool needsNoWindows(int argc, char **argv);
};
