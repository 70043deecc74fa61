/*
 * Sends ready-made printer bytes either to a file in a "file:" folder or to a CUPS queue.
 */
#include "printing/output/RawPrintJob.h"

#include "printing/output/CheckedFile.h"
#include "printing/output/CupsJob.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/UniquePdfFile.h"

#include <QBuffer>

#include <cups/cups.h>

QString RawPrintJob::print(const QString &printerName, const QString &documentName, const QByteArray &bytes,
                           const QString &printerKey)
{
    // Built before the first check, so that even the failure for an empty printer name carries the
    // document and the printer key.
    const PrintTarget target{documentName, printerName, printerKey};
    if (printerName.isEmpty())
        throw target.failure(QStringLiteral("no printer is set"));

    // Decided before CupsQueue comes in, so a folder job involves no print queue.
    if (ReportPrinters::isFolder(printerName)) {
        const QString path = UniquePdfFile::create(ReportPrinters::folderOf(printerName), documentName, QStringLiteral("prn"));
        CheckedFile file(path);
        file.openFor(target);
        file.write(bytes);
        file.finish(target);
        return path;
    }
    CupsQueue::submit(target, [&](const CupsQueue &queue) {
        // The data is set before the buffer is opened, because QBuffer ignores setData() while it
        // is open. CUPS_FORMAT_RAW tells CUPS to pass the bytes on without converting them.
        QBuffer document;
        document.setData(bytes);
        document.open(QIODevice::ReadOnly);
        CupsJob::send(queue, target, CUPS_FORMAT_RAW, document);
    });
    return {};
}
