#pragma once

#include <QString>
#include <QStringList>

// The printers a report can go to: the workstation's installed printers, in the order
// the system lists them, and "file:<folder>" names, which write each job as a PDF into
// that folder. A "file:" name counts as installed wherever a name is looked up, but is
// never offered in the printer lists windows show.
class ReportPrinters {
public:
    static QStringList installedNames();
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
};
