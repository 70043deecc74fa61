#include "printing/output/PlainTextPrinter.h"

#include "printing/engine/ReportFonts.h"
#include "printing/engine/ReportPage.h"
#include "printing/engine/TextMeasure.h"
#include "printing/output/CheckedFile.h"
#include "printing/output/CupsJob.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/DriverPaper.h"
#include "printing/output/PdfPageSink.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/UniquePdfFile.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QScopeGuard>

#include <utility>

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double MillimetresPerTwip = 25.4 / TwipsPerInch;
// A PDF has no driver to say what it cannot print on; it keeps the margin a common
// card or ticket printer keeps, so pictures placed a little left of the edge still show.
constexpr double FileMarginMm = 5;

// A device on which one pixel is one twip, for measuring.
const QImage &twipsDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(TwipsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

} // namespace

PlainTextPrinter &PlainTextPrinter::current()
{
    static PlainTextPrinter printer;
    return printer;
}

PlainTextPrinter::PlainTextPrinter() : deviceName_(QPrinterInfo::defaultPrinterName()) {}

bool PlainTextPrinter::chooseByName(const QString &deviceName)
{
    if (ReportPrinters::isFolder(deviceName)) {
        deviceName_ = deviceName;
        chosenQueue_.reset();
        return true;
    }
    if (deviceName.isEmpty())
        return false;
    CupsQueue queue = CupsQueue::ask(deviceName);
    if (!queue.isInstalled())
        return false;
    deviceName_ = deviceName;
    chosenQueue_ = std::move(queue);
    return true;
}

QFont PlainTextPrinter::currentFont() const
{
    return ReportFonts::font(fontName_, fontSize_, fontBold_, false, false);
}

double PlainTextPrinter::textHeight() const
{
    return QFontMetricsF(currentFont(), &twipsDevice()).height();
}

void PlainTextPrinter::printLine(const QString &text)
{
    if (!text.isEmpty())
        items_.push_back(Item{currentX_, currentY_, currentFont(), text, {}, 0, 0});
    else if (items_.empty())
        // A document that begins with empty lines still is a document: its page is ended.
        items_.push_back(Item{currentX_, currentY_, currentFont(), {}, {}, 0, 0});
    currentX_ = 0;
    currentY_ += textHeight();
}

void PlainTextPrinter::paintPicture(const QImage &picture, double x, double y, double width, double height)
{
    items_.push_back(Item{x, y, {}, {}, picture, width, height});
}

ReportPage PlainTextPrinter::pageOn(const QSizeF &paper, const QRectF &printable) const
{
    ReportPage page;
    page.size = paper;
    for (const Item &item : items_) {
        const QPointF at = printable.topLeft() + QPointF(item.x, item.y) * MillimetresPerTwip;
        PageItem drawn;
        if (!item.picture.isNull()) {
            drawn.kind = PageItem::Kind::Picture;
            drawn.rect = QRectF(at, QSizeF(item.width, item.height) * MillimetresPerTwip);
            drawn.picture = item.picture;
            drawn.stretch = true;
        } else if (!item.text.isEmpty() && at.y() < paper.height()) {
            const double room = qMax(0.0, printable.right() - at.x());
            drawn.rect = QRectF(at, QSizeF(room, paper.height() - at.y()));
            drawn.font = item.font;
            drawn.flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
            drawn.text = TextMeasure::elided(item.text, item.font, room);
        } else {
            continue;
        }
        page.items.append(drawn);
    }
    return page;
}

void PlainTextPrinter::writePdf(CheckedFile &file, const PrintTarget &target, const QPageLayout &paper) const
{
    PdfPageSink::writeJob(file, target, documentName_, [&](PdfPageSink &sink) {
        sink.addPage(pageOn(paper.fullRect(QPageLayout::Millimeter).size(), paper.paintRect(QPageLayout::Millimeter)));
    });
}

void PlainTextPrinter::endDoc()
{
    // What the scheduler said of the queue when this document chose it, a moment ago.
    const std::optional<CupsQueue> chosenQueue = std::exchange(chosenQueue_, std::nullopt);
    if (items_.empty())
        return;
    const auto startNewDocument = qScopeGuard([this] {
        items_.clear();
        currentX_ = 0;
        currentY_ = 0;
        documentName_ = DefaultDocumentName;
        printerKey_.clear();
        filePaper_ = DefaultFilePaper;
    });
    const PrintTarget target{documentName_, deviceName_, printerKey_};
    if (deviceName_.isEmpty())
        throw target.failure(QStringLiteral("no printer is installed"));
    if (ReportPrinters::isFolder(deviceName_)) {
        writtenFile_ = UniquePdfFile::create(ReportPrinters::folderOf(deviceName_), documentName_);
        CheckedFile file(writtenFile_);
        writePdf(file, target,
                 QPageLayout(QPageSize(filePaper_, QPageSize::Millimeter), QPageLayout::Portrait,
                             QMarginsF(FileMarginMm, FileMarginMm, FileMarginMm, FileMarginMm), QPageLayout::Millimeter));
        return;
    }
    const CupsQueue queue = chosenQueue ? *chosenQueue : CupsQueue::ask(deviceName_);
    queue.take(target, [&](const CupsQueue &taking) {
        // The paper and printable area the printer's driver gives by default.
        const QPageLayout paper = DriverPaper::of(taking, deviceName_);
        CupsJob::sendPdf(taking, target, [&](CheckedFile &file) {
            writePdf(file, target, paper);
            return std::optional(paper);
        });
    });
}
