#include "printing/output/ReportPrinters.h"

#include "printing/output/CupsConnection.h"

#include <QFile>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace {

const QString folderPrefix = QStringLiteral("file:");

// The destination an lpoptions file sets as the default ("Default NAME[/INSTANCE] options").
QString defaultOfOptionsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.size() >= 2 && words.first().compare("Default", Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(words.at(1));
    }
    return {};
}

} // namespace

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
    const QString home = qEnvironmentVariable("HOME");
    for (const QString &options : {home.isEmpty() ? QString() : home + QStringLiteral("/.cups/lpoptions"),
                                   QStringLiteral("/etc/cups/lpoptions")})
        if (const QString named = defaultOfOptionsFile(options); !named.isEmpty())
            return {named, {}};
    http_t *http = CupsConnection::open();
    if (!http)
        return {{}, CupsConnection::unreachable()};
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    const char *const asked[] = {"printer-name"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, asked);
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(http, request, "/"), &ippDelete);
    if (!response)
        return {{}, CupsConnection::timedOut().value_or(QString::fromUtf8(cupsLastErrorString()))};
    return {QString::fromUtf8(ippGetString(ippFindAttribute(response.get(), "printer-name", IPP_TAG_ZERO), 0, nullptr)), {}};
}

