#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

// The printers a report can go to: the workstation's installed printers, in the order
// the system lists them, and "file:<folder>" names, which write each job as a PDF into
// that folder. A "file:" name counts as installed wherever a name is looked up, but is
// never offered in the printer lists windows show.
class ReportPrinters {
public:
    // Asked within the scheduler's bound (SchedulerQuestion); a scheduler that gives no
    // list in time leaves it empty, with a warning line that says so.
    static QStringList installedNames();
    // Whether an lpoptions file (the user's or the machine's) defines that instance of a
    // queue ("Queue/Name"): an instance is the user's own set of options, kept by libcups
    // on this machine, not by the scheduler.
    static bool isInstance(const QString &printerName);
    static bool isInstalled(const QString &printerName);
    static bool isFolder(const QString &printerName);
    // The folder of a "file:" name.
    static QString folderOf(const QString &printerName);
    // The workstation's current printer, which a report prints on when it selects none:
    // the system's default ("" when there is none).
    static QString defaultName();

    // The system's default printer: the one LPDEST or PRINTER names, else the user's or the
    // machine's default of lpoptions, else the scheduler's default, asked over the program's
    // connection within its bound (never libcups's list of every destination, whose own
    // poll waits 60 s on a scheduler that stopped answering). An empty name when there is
    // none; unanswered says why when the scheduler could not be asked.
    struct Default {
        QString name;
        QString unanswered;
    };
    static Default defaultPrinter();

    // A printer for a print dialog to start from: the installed printer of that name, else
    // the system's default, made within the scheduler's bound (QPrinter asks the scheduler
    // for the printer and its driver as it is made); null when the scheduler gave none.
    static std::unique_ptr<QPrinter> dialogPrinter(const QString &printerName, bool highResolution = false);
};
