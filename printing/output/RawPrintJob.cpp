#include "printing/output/RawPrintJob.h"

#include "printing/output/CupsQueue.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/UniquePdfFile.h"
#include "text/Failure.h"

#include <QFile>

#include <cups/cups.h>

QString RawPrintJob::print(const QString &printerName, const QString &documentName, const QByteArray &bytes)
{
    if (printerName.isEmpty())
        throw Failure(QStringLiteral("%1: no printer is set").arg(documentName));
    if (!ReportPrinters::isInstalled(printerName))
        throw Failure(QStringLiteral("%1: the printer \"%2\" is not installed").arg(documentName, printerName));

    if (ReportPrinters::isFolder(printerName)) {
        const QString path = UniquePdfFile::create(ReportPrinters::folderOf(printerName), documentName, QStringLiteral("prn"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw Failure(QStringLiteral("%1: cannot write \"%2\": %3").arg(documentName, path, file.errorString()));
        return path;
    }
    CupsQueue::checkReady(printerName, documentName);
    submit(printerName, documentName, bytes);
    return {};
}

void RawPrintJob::submit(const QString &printerName, const QString &documentName, const QByteArray &bytes)
{
    const QByteArray queue = CupsQueue::queueOf(printerName);
    const QByteArray title = documentName.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), 0, nullptr);
    if (job == 0)
        throw CupsQueue::refusal(printerName, documentName);
    const bool sent =
        cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) == HTTP_STATUS_CONTINUE;
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE || !sent) {
        const Failure failure = CupsQueue::refusal(printerName, documentName);
        // A job left half sent would wait in the queue for a document that never comes.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        throw failure;
    }
}
