/*
 * Turns the command line into a ProgramOptions value and reports mistakes in its error field
 * instead of ending the program, so the caller decides what to print and which exit code to give.
 * A second, simpler scan answers one question before Qt's application object exists.
 */
#include "app/ProgramOptions.h"

#include "BuildInfo.h"

#include <QCommandLineParser>

#include <cstring>

ProgramOptions ProgramOptions::parse(const QStringList &arguments)
{
    ProgramOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tolvane " TOLVANE_VERSION ", the hospital print service."));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help."));
    const QCommandLineOption headless(QStringLiteral("headless"),
                                      QStringLiteral("Runs without tray icon and windows; messages go to standard error."));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The TCP port to listen on (1237)."),
                                  QStringLiteral("N"), QStringLiteral("1237"));
    const QCommandLineOption driveRoot(QStringLiteral("drive-root"),
                                       QStringLiteral("The folder that holds log.txt and the printer Setting.ini."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption appDir(QStringLiteral("app-dir"),
                                    QStringLiteral("The program folder that holds the connection Setting.ini."),
                                    QStringLiteral("DIR"));
    parser.addOptions({helpOption, headless, port, driveRoot, appDir});
    // Taken before parsing, so the caller can show the help beside an error too.
    options.helpText = parser.helpText();
    // parse() returns on a mistake, where process() would print and exit by itself. An unknown
    // option returns here before showHelp is set, so it counts as an error even next to --help.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first();
        return options;
    }
    options.showHelp = parser.isSet(helpOption);
    options.headless = parser.isSet(headless);
    bool isNumber = false;
    // toInt() gives 0 for text that is no number, and 0 is an accepted port, so only the flag
    // tells them apart: "abc" fails by the flag, 70000 by the range.
    options.port = parser.value(port).toInt(&isNumber);
    if (!isNumber || options.port < 0 || options.port > 65535)
        options.error = QStringLiteral("--port needs a number from 0 to 65535, not: ") + parser.value(port);
    options.driveRoot = parser.value(driveRoot);
    options.appDir = parser.value(appDir);
    return options;
}

bool ProgramOptions::needsNoWindows(int argc, char **argv)
{
    // Starts at 1 to skip the program's name. Only these exact spellings count.
    for (int i = 1; i < argc; ++i)
        for (const char *option : {"--headless", "--help", "-h"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}
