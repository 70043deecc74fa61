/*
 * Gives a queue's default page layout from a cache kept by printer name, and asks the driver again
 * when the queue's configuration text differs from the one stored with the layout.
 */
#include "printing/output/DriverPaper.h"

#include "printing/output/CupsQueue.h"
#include "printing/output/PrintTarget.h"
#include "printing/output/SchedulerQuestion.h"

#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

struct KnownPaper {
    QByteArray configuration;
    QPageLayout paper;
};

} // namespace

QPageLayout DriverPaper::of(const CupsQueue &queue, const PrintTarget &target)
{
    const QString &printerName = target.printerName;
    static QHash<QString, KnownPaper> known;
    const auto found = known.constFind(printerName);
    // An empty configuration cannot show that nothing changed, so such a queue is asked about
    // every time.
    if (!queue.configuration().isEmpty() && found != known.cend() && found->configuration == queue.configuration())
        return found->paper;
    const std::optional<QPageLayout> asked = SchedulerQuestion::ask<QPageLayout>(
        QStringLiteral("the question for the paper of its driver"), [printerName] { return QPrinter(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution).pageLayout(); });
    if (!asked)
        throw target.printerFailure(QStringLiteral("did not get the job: ")
                                    + SchedulerQuestion::noAnswer());
    const QPageLayout paper = *asked;
    // Replaces the name's older entry; a question without an answer has thrown before this and
    // stores nothing.
    known.insert(printerName, {queue.configuration(), paper});
    return paper;
}
