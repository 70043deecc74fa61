/*
 * Answers which printers exist, which one is the default and whether a name means a folder. Folder
 * names are recognised by their prefix alone, instances from the lpoptions files. The installed
 * list and the dialog's QPrinter go through SchedulerQuestion, which limits the wait, while the
 * default is asked over CupsConnection, and only after the environment and the lpoptions files
 * gave none. Nothing is remembered between calls, so each one reads the current state again.
 */
#include "printing/output/ReportPrinters.h"

#include "printing/output/CupsConnection.h"
#include "printing/output/SchedulerQuestion.h"
#include "text/FailureLine.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace {

const QString folderPrefix = QStringLiteral("file:");

// The lpoptions files libcups reads, the user's first.
QStringList optionsFiles()
{
    const QString home = qEnvironmentVariable("HOME");
    // Without HOME the first path is empty; it can't be opened and so names no destination.
    return {home.isEmpty() ? QString() : home + QStringLiteral("/.cups/lpoptions"), QStringLiteral("/etc/cups/lpoptions")};
}

// The destinations an lpoptions file names on lines of that keyword ("Default" or "Dest"
// NAME[/INSTANCE] options).
QStringList destinationsOfOptionsFile(const QString &path, const QByteArray &keyword)
{
    QStringList named;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return named;
    while (!file.atEnd()) {
        // simplified() drops the line end and joins runs of blanks, so "Dest  Office/Draft
        // sides=one-sided" splits into three words and the second, "Office/Draft", is the name.
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.size() >= 2 && words.first().compare(keyword, Qt::CaseInsensitive) == 0)
            named.append(QString::fromUtf8(words.at(1)));
    }
    return named;
}

} // namespace

QStringList ReportPrinters::installedNames()
{
    const std::optional<QStringList> names = SchedulerQuestion::ask<QStringList>(
        QStringLiteral("the question for the list of printers"), &QPrinterInfo::availablePrinterNames);
    if (!names)
        FailureLine::warn(SchedulerQuestion::noAnswer() + QStringLiteral(": no printer is listed"));
    return names.value_or(QStringList());
}

bool ReportPrinters::isInstance(const QString &printerName)
{
    // The default destination stands on a "Default" line rather than a "Dest" line, so both
    // keywords are searched. The whole name is compared, including the slash and the instance.
    for (const QString &options : optionsFiles())
        for (const char *keyword : {"Dest", "Default"})
            if (destinationsOfOptionsFile(options, keyword).contains(printerName))
                return true;
    return false;
}

bool ReportPrinters::isFolder(const QString &printerName)
{
    // The prefix alone, "file:" with no folder after it, is not a folder name.
    return printerName.startsWith(folderPrefix) && printerName.size() > folderPrefix.size();
}

bool ReportPrinters::isInstalled(const QString &printerName)
{
    // A folder name and an empty name are settled without asking the scheduler. When the scheduler
    // gives no answer the list is empty, so an installed queue counts as not installed for that
    // call.
    return isFolder(printerName) || (!printerName.isEmpty() && installedNames().contains(printerName));
}

QString ReportPrinters::folderOf(const QString &printerName)
{
    return isFolder(printerName) ? printerName.mid(folderPrefix.size()) : QString();
}

QString ReportPrinters::defaultName()
{
    return defaultPrinter().name;
}

ReportPrinters::Default ReportPrinters::defaultPrinter()
{
    for (const char *variable : {"LPDEST", "PRINTER"}) {
        const QString named = qEnvironmentVariable(variable);
        // libcups takes PRINTER=lp for the System V default, which means none.
        if (!named.isEmpty() && named != QLatin1String("lp"))
            return {named, {}};
    }
    // The user's file comes first, so its default wins over the machine's; within a file the first
    // "Default" line counts.
    for (const QString &options : optionsFiles())
        if (const QStringList named = destinationsOfOptionsFile(options, "Default"); !named.isEmpty())
            return {named.first(), {}};
    http_t *http = CupsConnection::open();
    if (!http)
        return {{}, CupsConnection::unreachable()};
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    const char *const asked[] = {"printer-name"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, asked);
    // cupsDoRequest() frees the request itself, so only the response needs an owner here.
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(http, request, "/"), &ippDelete);
    if (!response)
        return {{}, CupsConnection::timedOut().value_or(QString::fromUtf8(cupsLastErrorString()))};
    // A response without a printer-name gives an empty name and leaves unanswered empty too. That
    // is how a caller tells "there is no default" from "the scheduler could not be asked".
    return {QString::fromUtf8(ippGetString(ippFindAttribute(response.get(), "printer-name", IPP_TAG_ZERO), 0, nullptr)), {}};
}


std::unique_ptr<QPrinter> ReportPrinters::dialogPrinter(const QString &printerName, bool highResolution)
{
    const QPrinter::PrinterMode mode = highResolution ? QPrinter::HighResolution : QPrinter::ScreenResolution;
    // The lambda copies the name and the mode, because a question that outlasts the bound goes on
    // running after this method has returned. The outer optional is empty when no answer came in
    // time, which becomes null below.
    std::optional<std::unique_ptr<QPrinter>> printer =
        SchedulerQuestion::ask<std::unique_ptr<QPrinter>>(
            QStringLiteral("the question for the printer of a print dialog"), [printerName, mode] {
            const QPrinterInfo offered =
                printerName.isEmpty() || isFolder(printerName) ? QPrinterInfo() : QPrinterInfo::printerInfo(printerName);
            // A folder name, an empty name or a name Qt doesn't know leaves offered null, and the
            // system's default takes its place.
            return std::make_unique<QPrinter>(offered.isNull() ? QPrinterInfo::defaultPrinter() : offered, mode);
        });
    return printer ? std::move(*printer) : nullptr;
}
