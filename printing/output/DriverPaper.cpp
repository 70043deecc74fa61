#include "printing/output/DriverPaper.h"

#include "printing/output/CupsQueue.h"

#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

struct KnownPaper {
    QByteArray configuration;
    QPageLayout paper;
};

} // namespace

QPageLayout DriverPaper::of(const CupsQueue &queue, const QString &printerName)
{
    static QHash<QString, KnownPaper> known;
    const auto found = known.constFind(printerName);
    if (!queue.configuration().isEmpty() && found != known.cend() && found->configuration == queue.configuration())
        return found->paper;
    const QPageLayout paper = QPrinter(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution).pageLayout();
    known.insert(printerName, {queue.configuration(), paper});
    return paper;
}
