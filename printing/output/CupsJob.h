#pragma once

#include "printing/output/PrintTarget.h"

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPair>

#include <functional>
#include <optional>

class CheckedFile;
class CupsQueue;
class QIODevice;

// One job of one document on a CUPS queue, the document read whole from a device and sent
// in the request that makes the job (IPP Print-Job): the scheduler makes the job only once
// all of the document has come, so a document that does not all reach it leaves no job
// waiting for the rest.
class CupsJob {
public:
    using Options = QList<QPair<QByteArray, QByteArray>>;

    // Sends the document (of that MIME type) from the device's current position to its
    // end as one job on the queue, titled after the target's document. Throws Failure
    // naming the target when the scheduler does not take the job, or the device cannot
    // be read.
    static void send(const CupsQueue &queue, const PrintTarget &target, const char *format, QIODevice &document,
                     const Options &options = {});

    // Writes a PDF whole with write into a temporary file of this user's alone, then
    // sends it as one job on the paper write returns (see paperOptions), so that a
    // document that fails half-way leaves nothing in the queue for the printer to start
    // on. write opens and finishes the file; it returns no paper when there is nothing to
    // print, and nothing is sent then.
    static void sendPdf(const CupsQueue &queue, const PrintTarget &target,
                        const std::function<std::optional<QPageLayout>(CheckedFile &file)> &write);

    // What a queue is told of the paper of a document's pages: its size by its PWG media
    // name (mediaOf), the orientation its pages are read in (orientationOf), printed on one
    // side, and, for pages wider than tall, that they already stand as they are read. The
    // scheduler matches the name to a size of the printer's driver, or gives a driver that
    // takes custom sizes the size itself; the queue turns pages wider than tall onto the
    // upright sheet once, at their size.
    static Options paperOptions(const QPageLayout &paper);
    static QByteArray mediaOf(const QPageLayout &paper);
    static QByteArray orientationOf(const QPageLayout &paper);
};
