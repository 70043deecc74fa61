#include "printing/output/PlainTextPrinter.h"

#include "printing/engine/ReportFonts.h"
#include "printing/output/CheckedFile.h"
#include "printing/output/CupsQueue.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/UniquePdfFile.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

namespace {

constexpr double TwipsPerInch = 1440;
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
    if (ReportPrinters::isFolder(deviceName) || (!deviceName.isEmpty() && ReportPrinters::installedNames().contains(deviceName))) {
        deviceName_ = deviceName;
        return true;
    }
    return false;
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

void PlainTextPrinter::draw(QPaintDevice &device, const PrintTarget &target) const
{
    QPainter painter;
    if (!painter.begin(&device))
        throw target.printerFailure(QStringLiteral("refused the job"));
    const double scaleX = device.logicalDpiX() / TwipsPerInch;
    const double scaleY = device.logicalDpiY() / TwipsPerInch;
    for (const Item &item : items_) {
        const QPointF at(item.x * scaleX, item.y * scaleY);
        if (!item.picture.isNull()) {
            painter.drawImage(QRectF(at, QSizeF(item.width * scaleX, item.height * scaleY)), item.picture);
        } else if (!item.text.isEmpty()) {
            painter.setFont(item.font);
            const QFontMetricsF metrics(item.font, &device);
            const QString text = metrics.horizontalAdvance(item.text) <= device.width() - at.x()
                                     ? item.text
                                     : metrics.elidedText(item.text, Qt::ElideRight, device.width() - at.x());
            painter.drawText(at + QPointF(0, metrics.ascent()), text);
        }
    }
    if (!painter.end())
        throw target.printerFailure(QStringLiteral("refused the job"));
}

void PlainTextPrinter::writePdf(const PrintTarget &target)
{
    writtenFile_ = UniquePdfFile::create(ReportPrinters::folderOf(deviceName_), documentName_);
    CheckedFile file(writtenFile_);
    file.openFor(target);
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Tolvane"));
    writer.setTitle(documentName_);
    writer.setPageSize(QPageSize(filePaper_, QPageSize::Millimeter));
    writer.setResolution(int(TwipsPerInch));
    writer.setPageMargins(QMarginsF(FileMarginMm, FileMarginMm, FileMarginMm, FileMarginMm), QPageLayout::Millimeter);
    draw(writer, target);
    file.finish(target);
}

void PlainTextPrinter::endDoc()
{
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
        writePdf(target);
        return;
    }
    if (!ReportPrinters::installedNames().contains(deviceName_))
        throw target.printerFailure(QStringLiteral("is not installed"));
    CupsQueue::submit(target, [&] {
        QPrinter printer(QPrinterInfo::printerInfo(deviceName_), QPrinter::HighResolution);
        printer.setDocName(documentName_);
        draw(printer, target);
        if (printer.printerState() == QPrinter::Error)
            throw target.printerFailure(QStringLiteral("failed"));
    });
}
