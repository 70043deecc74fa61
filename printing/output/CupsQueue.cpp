#include "printing/output/CupsQueue.h"

#include <cups/cups.h>

namespace {

// IPP printer-state: 3 idle, 4 processing, 5 stopped.
constexpr int stoppedState = 5;

QString optionOf(const cups_dest_t &dest, const char *name)
{
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

} // namespace

QByteArray CupsQueue::queueOf(const QString &printerName)
{
    return printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
}

void CupsQueue::checkReady(const QString &printerName, const QString &documentName)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueOf(printerName).constData(), nullptr);
    if (!dest)
        throw Failure(QStringLiteral("%1: the printer \"%2\" is not installed").arg(documentName, printerName));
    const QString state = optionOf(*dest, "printer-state");
    const QString accepting = optionOf(*dest, "printer-is-accepting-jobs");
    cupsFreeDests(1, dest);

    if (state.toInt() == stoppedState)
        throw Failure(QStringLiteral("%1: the printer \"%2\" is stopped").arg(documentName, printerName));
    if (accepting.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        throw Failure(QStringLiteral("%1: the printer \"%2\" is not accepting jobs").arg(documentName, printerName));
}

void CupsQueue::checkSubmitted(const QString &printerName, const QString &documentName)
{
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw refusal(printerName, documentName);
}

Failure CupsQueue::refusal(const QString &printerName, const QString &documentName)
{
    return Failure(QStringLiteral("%1: the printer \"%2\" refused the job: %3")
                       .arg(documentName, printerName, QString::fromUtf8(cupsLastErrorString())));
}
