#include "printing/output/CupsJob.h"

#include "printing/output/CheckedFile.h"
#include "printing/output/CupsConnection.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/JobFolder.h"
#include "printing/output/PwgMedia.h"

#include <QIODevice>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace {

constexpr qint64 cupsJobChunk = 64 * 1024;

// The Print-Job request of a document: the job's attributes and options as libcups's own
// Create-Job puts them, and the document's as its Send-Document does.
ipp_t *printJobRequest(const CupsQueue &queue, const QByteArray &title, const char *format, const CupsJob::Options &options)
{
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queue.uri().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
    cups_option_t *encoded = nullptr;
    int count = 0;
    for (const auto &[name, value] : options)
        count = cupsAddOption(name.constData(), value.constData(), count, &encoded);
    cupsEncodeOptions2(request, count, encoded, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count, encoded, IPP_TAG_JOB);
    cupsFreeOptions(count, encoded);
    return request;
}

} // namespace

void CupsJob::send(const CupsQueue &queue, const PrintTarget &target, const char *format, QIODevice &document,
                   const Options &options)
{
    http_t *http = CupsConnection::open();
    if (!http)
        throw target.printerFailure(QStringLiteral("did not get the job: ") + CupsConnection::unreachable());
    // A file's length is known, and the scheduler is told it (with the request's own);
    // anything else goes in chunks.
    const qint64 length = document.isSequential() ? 0 : document.size() - document.pos();
    ipp_t *request = printJobRequest(queue, target.document.toUtf8(), format, options);
    const size_t requestLength = length == 0 ? CUPS_LENGTH_VARIABLE : ippLength(request) + size_t(length);
    http_status_t status = cupsSendRequest(http, request, queue.resource().constData(), requestLength);
    ippDelete(request);
    qint64 sent = 0;
    bool unreadable = false;
    QByteArray chunk(cupsJobChunk, Qt::Uninitialized);
    while (status == HTTP_STATUS_CONTINUE && (length == 0 || sent < length)) {
        const qint64 read = document.read(chunk.data(), length == 0 ? chunk.size() : qMin<qint64>(chunk.size(), length - sent));
        if (read <= 0) {
            // A file that ends before its length has lost part of the document.
            unreadable = read < 0 || length > 0;
            break;
        }
        sent += read;
        status = cupsWriteRequestData(http, chunk.constData(), size_t(read));
    }
    if (status == HTTP_STATUS_CONTINUE && !unreadable) {
        ipp_t *response = cupsGetResponse(http, queue.resource().constData());
        if (const auto late = response ? std::nullopt : CupsConnection::timedOut())
            throw target.printerFailure(QStringLiteral("did not get the job: ") + *late);
        const ipp_status_t answer = response ? ippGetStatusCode(response) : IPP_STATUS_ERROR_INTERNAL;
        ippDelete(response);
        if (answer <= IPP_STATUS_OK_EVENTS_COMPLETE)
            return;
        // The queue went since its state was asked for.
        if (answer == IPP_STATUS_ERROR_NOT_FOUND)
            throw target.printerFailure(QStringLiteral("is not installed"));
        throw CupsQueue::refusal(target);
    }
    // The request stops short of its end, so the scheduler makes no job of it; the
    // connection goes with it.
    if (const auto late = unreadable ? std::nullopt : CupsConnection::timedOut())
        throw target.printerFailure(QStringLiteral("did not get the job: ") + *late);
    const Failure failure = unreadable ? target.failure(QStringLiteral("cannot read the job's document: %1")
                                                            .arg(document.errorString()))
                                       : CupsQueue::refusal(target);
    CupsConnection::close();
    throw failure;
}

void CupsJob::sendPdf(const CupsQueue &queue, const PrintTarget &target,
                      const std::function<std::optional<QPageLayout>(CheckedFile &file)> &write)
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
    send(queue, target, CUPS_FORMAT_PDF, file, paperOptions(*paper));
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
