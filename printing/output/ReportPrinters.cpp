#include "printing/output/ReportPrinters.h"

#include "printing/output/CupsQueue.h"

#include <QPrinterInfo>

namespace {
const QString folderPrefix = QStringLiteral("file:");
}

QStringList ReportPrinters::installedNames()
{
    return QPrinterInfo::availablePrinterNames();
}

bool ReportPrinters::isFolder(const QString &printerName)
{
    return printerName.startsWith(folderPrefix) && printerName.size() > folderPrefix.size();
}

bool ReportPrinters::isInstalled(const QString &printerName)
{
    return isFolder(printerName) || (!printerName.isEmpty() && installedNames().contains(printerName));
}

QString ReportPrinters::folderOf(const QString &printerName)
{
    return isFolder(printerName) ? printerName.mid(folderPrefix.size()) : QString();
}

QString ReportPrinters::defaultName()
{
    return CupsQueue::defaultPrinter().name;
}
