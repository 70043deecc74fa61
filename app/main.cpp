#include "app/EndpointTable.h"
#include "app/ProgramOptions.h"
#include "app/StopSignals.h"
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "data/RuntimeFolder.h"
#include "data/SharedFolder.h"
#include "printing/output/LeftoverFiles.h"
#include "printing/output/ReportPrinters.h"
#include "service/ServerIdentity.h"
#include "service/windows/WidgetOperator.h"
#include "service/windows/frmSettingKoneksi.h"
#include "service/windows/frmSettingPrinter.h"
#include "service/windows/ZiriVURIMain.h"
#include "text/Failure.h"
#include "text/FailureLine.h"
#include "text/Operator.h"

#include <QApplication>
#include <QScopeGuard>

#include <cstdio>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

int main(int argc, char **argv)
{
#ifdef Q_OS_UNIX
    // What the program makes for its user (printed and preview files, workbooks, exports)
    // the group of the drive root reads and only its maker writes: 0640. No other account
    // may read it: it holds patient data. The folders it makes, the log and the settings
    // files are the group's to write on purpose (data/SharedFolder.h, data/SharedFile.h).
    ::umask(027);
#endif
    RuntimeFolder::provideIfMissing();
    if (ProgramOptions::needsNoWindows(argc, argv)) {
        // Without windows the program needs no display,
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // nor GLib's main loop, which only desktop dialogs need. Qt's own loop wakes itself
        // up through no extra file whenever a socket starts or stops waiting to be written.
        if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
            qputenv("QT_NO_GLIB", "1");
    }
    QApplication app(argc, argv);
    // The tray window is normally hidden; closing a report preview must not end the service.
    QApplication::setQuitOnLastWindowClosed(false);

    const ProgramOptions options = ProgramOptions::parse(QApplication::arguments());
    if (options.showHelp || !options.error.isEmpty()) {
        if (!options.error.isEmpty())
            std::fprintf(stderr, "%s\n\n", qPrintable(options.error));
        std::fprintf(options.showHelp ? stdout : stderr, "%s", qPrintable(options.helpText));
        return options.showHelp ? 0 : 2;
    }
    if (!options.appDir.isEmpty())
        ProgramPaths::setAppDir(options.appDir);
    if (!options.driveRoot.isEmpty())
        ProgramPaths::setDriveRoot(options.driveRoot);
    // What every user's program serves and prints from: a folder this account made there by
    // hand becomes sticky, as the program makes its own, and a file it put there is written
    // by it alone.
    for (const char *shared : {"VDir", "reports"})
        SharedFolder::keepOwnToThisAccount(ProgramPaths::atDriveRoot(QLatin1String(shared)));

    WidgetOperator widgetOperator;
    if (!options.headless)
        Operator::install(&widgetOperator);
    Koneksi::setSettingsWindowOpener(&frmSettingKoneksi::showNotModal);
    frmSettingPrinter::setPrinterNames(&ReportPrinters::installedNames);

    ZiriVURIMain window(EndpointTable(), !options.headless, ServerIdentity::fromSettings());
    window.DuvaServer1().setPort(options.port);
    // Documents that fail go into log.txt too: the tray program's standard error is nowhere a person looks.
    FailureLine::installSink([&window](FailureLine::Kind kind, const QString &line) {
        window.writeDocumentLine(kind == FailureLine::Kind::Warning, line);
    });
    const auto sinkEndsBeforeTheWindow = qScopeGuard([] { FailureLine::installSink({}); });
    try {
        window.load();
    } catch (const Failure &failure) {
        // A start that fails (the port taken) says why in the log too, when the log is open.
        window.writeDocumentLine(false, failure.description());
        Operator::current().message({failure.description(), QStringLiteral("Tolvane"), Operator::Icon::Critical,
                                     Operator::Buttons::Ok});
        return 1;
    }
    // Only the program that holds the port removes what a killed run left: a second start
    // beside a running one would take the files that one is writing.
    LeftoverFiles::removeAtStart();
    // A stop from the system (systemd, Ctrl+C) ends the program as closing its window does.
    const StopSignals stopSignals([&window] {
        window.unload();
        QCoreApplication::quit();
    });
    const int status = QApplication::exec();
    Operator::install(nullptr);
    return status;
}
