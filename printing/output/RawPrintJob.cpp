#include "printing/output/RawPrintJob.h"

#include "printing/output/CheckedFile.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/UniquePdfFile.h"

#include <cups/cups.h>

QString RawPrintJob::print(const QString &printerName, const QString &documentName, const QByteArray &bytes,
                           const QString &printerKey)
{
    const PrintTarget target{documentName, printerName, printerKey};
    if (printerName.isEmpty())
        throw target.failure(QStringLiteral("no printer is set"));
    if (!ReportPrinters::isInstalled(printerName))
        throw target.printerFailure(QStringLiteral("is not installed"));

    if (ReportPrinters::isFolder(printerName)) {
        const QString path = UniquePdfFile::create(ReportPrinters::folderOf(printerName), documentName, QStringLiteral("prn"));
        CheckedFile file(path);
        file.openFor(target);
        file.write(bytes);
        file.finish(target);
        return path;
    }
    CupsQueue::submit(target, [&] { submit(target, bytes); });
    return {};
}

void RawPrintJob::submit(const PrintTarget &target, const QByteArray &bytes)
{
    const QByteArray queue = CupsQueue::queueOf(target.printerName);
    const QByteArray title = target.document.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), 0, nullptr);
    if (job == 0)
        throw CupsQueue::refusal(target);
    const bool sent =
        cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) == HTTP_STATUS_CONTINUE;
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE || !sent) {
        const Failure failure = CupsQueue::refusal(target);
        // A job left half sent would wait in the queue for a document that never comes.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        throw failure;
    }
}
