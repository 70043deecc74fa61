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
};
