#include "printing/output/CupsJob.h"

#include "printing/output/CheckedFile.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/JobFolder.h"
#include "printing/output/PwgMedia.h"

#include <QIODevice>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace {

constexpr qint64 cupsJobChunk = 64 * 1024;

} // namespace

void CupsJob::send(const PrintTarget &target, const char *format, QIODevice &document, const Options &options)
{
    const QByteArray queue = CupsQueue::queueOf(target.printerName);
    const QByteArray title = target.document.toUtf8();
    cups_option_t *encoded = nullptr;
    int count = 0;
    for (const auto &[name, value] : options)
        count = cupsAddOption(name.constData(), value.constData(), count, &encoded);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), count, encoded);
    cupsFreeOptions(count, encoded);
    if (job == 0)
        throw CupsQueue::refusal(target);

    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), format, 1)
                == HTTP_STATUS_CONTINUE;
    bool unreadable = false;
    QByteArray chunk(cupsJobChunk, Qt::Uninitialized);
    while (sent) {
        const qint64 read = document.read(chunk.data(), chunk.size());
        if (read <= 0) {
            unreadable = read < 0;
            break;
        }
        sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(), size_t(read)) == HTTP_STATUS_CONTINUE;
    }
    const bool taken = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (taken && sent && !unreadable)
        return;
    const Failure failure = unreadable ? target.failure(QStringLiteral("cannot read the job's document: %1").arg(document.errorString()))
                                       : CupsQueue::refusal(target);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    throw failure;
}

void CupsJob::sendPdf(const PrintTarget &target, const std::function<std::optional<QPageLayout>(CheckedFile &file)> &write)
{
    // Made by QTemporaryFile: readable by this user alone, and removed when it goes.
    QString folder;
    try {
        folder = JobFolder::path();
    } catch (const Failure &failure) {
        throw target.failure(failure.description());
    }
    QTemporaryFile spooled(folder + QStringLiteral("/job-XXXXXX.pdf"));
    if (!spooled.open())
        throw target.failure(QStringLiteral("cannot write in \"%1\": %2").arg(folder, spooled.errorString()));
    spooled.close();
    CheckedFile file(spooled.fileName());
    const std::optional<QPageLayout> paper = write(file);
    if (!paper)
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw target.failure(QStringLiteral("cannot read \"%1\": %2").arg(file.fileName(), file.errorString()));
    send(target, CUPS_FORMAT_PDF, file, paperOptions(*paper));
}

CupsJob::Options CupsJob::paperOptions(const QPageLayout &paper)
{
    Options options{{"media", mediaOf(paper)}, {"orientation-requested", orientationOf(paper)}, {"sides", "one-sided"}};
    // The pages already stand as they are read: without this, CUPS's PDF filter turns a
    // landscape job's pages and then marks them to be turned again.
    if (paper.orientation() == QPageLayout::Landscape)
        options.emplaceBack("landscape", "false");
    return options;
}

QByteArray CupsJob::mediaOf(const QPageLayout &paper)
{
    return PwgMedia::nameOf(paper.pageSize().size(QPageSize::Millimeter));
}

// IPP's orientation-requested: 3 portrait, 4 landscape.
QByteArray CupsJob::orientationOf(const QPageLayout &paper)
{
    return paper.orientation() == QPageLayout::Landscape ? "4" : "3";
}
