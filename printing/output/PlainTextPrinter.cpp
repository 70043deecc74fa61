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
#include <QScopeGuard>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double MillimetresPerTwip = 25.4 / TwipsPerInch;
// A PDF has no driver to say what it cannot print on; it keeps the margin a common
// card or ticket printer keeps, so pictures placed a little left of the edge still show.
constexpr double FileMarginMm = 5;
constexpr double SlipTolerance = 0.01;
// A further slip's name and the number of every slip of a document that takes several.
constexpr double SlipHeadingPointSize = 10;
constexpr double SlipNumberPointSize = 8;
constexpr double SlipHeadingGapMm = 2;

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

PlainTextPrinter::PlainTextPrinter() = default;

bool PlainTextPrinter::chooseByName(const QString &deviceName)
{
    if (ReportPrinters::isFolder(deviceName)) {
        deviceName_ = deviceName;
        chosenQueue_.reset();
        notChosen_.clear();
        return true;
    }
    if (deviceName.isEmpty())
        return false;
    CupsQueue queue = CupsQueue::ask(deviceName);
    if (!queue.isInstalled()) {
        notChosen_ = deviceName;
        // Asked again at the document's end, a scheduler that gave no answer would hold the
        // program as long once more: the document fails there at once, for that reason.
        if (!queue.answered())
            chosenQueue_ = std::move(queue);
        return false;
    }
    deviceName_ = deviceName;
    chosenQueue_ = std::move(queue);
    notChosen_.clear();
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

double PlainTextPrinter::textWidth(const QString &text) const
{
    // Measured as a line is when the page is laid, so a text that fits here is never wrapped.
    return TextMeasure::width(text, currentFont()) / MillimetresPerTwip;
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
    // Where each item stands, in millimetres on the sheet.
    std::vector<QPointF> places;
    for (const Item &item : items_)
        places.push_back(printable.topLeft() + QPointF(item.x, item.y) * MillimetresPerTwip);
    // A line wider than the printable area wraps in the room down to the next thing
    // printed below it, shrinking to fit there; what it still needs moves everything
    // below it down.
    std::vector<double> shifts(items_.size(), 0.0);
    ReportPage page;
    page.size = paper;
    std::vector<PageItem> drawn(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item &item = items_[i];
        const QPointF at = places[i];
        PageItem &text = drawn[i];
        if (!item.picture.isNull() || item.text.isEmpty())
            continue;
        const double room = qMax(0.0, printable.right() - at.x());
        text.font = item.font;
        text.text = item.text;
        text.flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        text.rect = QRectF(at, QSizeF(room, 0));
        if (TextMeasure::width(item.text, item.font) <= room)
            continue;
        double below = printable.bottom();
        for (size_t j = 0; j < items_.size(); ++j)
            if (places[j].y() > at.y() && (!items_[j].text.isEmpty() || !items_[j].picture.isNull()))
                below = qMin(below, places[j].y());
        // A line never shrinks below the text printed under it: a ticket's hospital name stays
        // as large as the city under it, and takes more lines instead.
        double smallest = PlainTextPrinter::SmallestPointSize;
        for (size_t j = 0; j < items_.size(); ++j)
            if (places[j].y() > at.y() && qAbs(places[j].y() - below) < 0.01 && !items_[j].text.isEmpty())
                smallest = qMax(smallest, qMin(item.font.pointSizeF(), items_[j].font.pointSizeF()));
        const int wrapping = Qt::AlignLeft | Qt::AlignTop | LaidText::WordsOrAnywhere | LaidText::KeepGroups;
        QFont font = item.font;
        while (font.pointSizeF() - 0.25 >= smallest - 0.001
               && TextMeasure::height(item.text, font, room, wrapping) > below - at.y())
            font.setPointSizeF(font.pointSizeF() - 0.25);
        const double height = TextMeasure::height(item.text, font, room, wrapping);
        text.font = font;
        text.flags = wrapping;
        text.rect.setHeight(height);
        const double excess = height - (below - at.y());
        if (excess > 0)
            for (size_t j = 0; j < items_.size(); ++j)
                if (places[j].y() > at.y())
                    shifts[j] += excess;
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item &item = items_[i];
        const QPointF at = places[i] + QPointF(0, shifts[i]);
        if (!item.picture.isNull()) {
            PageItem picture;
            picture.kind = PageItem::Kind::Picture;
            picture.rect = QRectF(at, QSizeF(item.width, item.height) * MillimetresPerTwip);
            picture.picture = item.picture;
            picture.stretch = true;
            page.items.append(picture);
        } else if (!item.text.isEmpty()) {
            drawn[i].rect.moveTopLeft(at);
            if (drawn[i].flags & Qt::TextSingleLine)
                drawn[i].rect.setHeight(TextMeasure::height(item.text, drawn[i].font, drawn[i].rect.width(), drawn[i].flags));
            page.items.append(drawn[i]);
        }
    }
    return page;
}

QList<ReportPage> PlainTextPrinter::slipsOn(const QSizeF &paper, const QRectF &printable) const
{
    ReportPage rest = pageOn(paper, printable);
    // A document places its lines within the paper (a card's barcode within a millimetre of
    // its edge, past the printable area a driver gives).
    const bool fits = std::all_of(rest.items.cbegin(), rest.items.cend(), [&](const PageItem &item) {
        return item.rect.bottom() <= paper.height() + SlipTolerance;
    });
    if (fits)
        return {rest};
    // The paper does not grow: what it cannot hold goes on to further slips, each numbered
    // at the foot of its printable area, each after the first beginning with the document's
    // name.
    PageItem number;
    number.font = ReportFonts::font(QStringLiteral("Arial"), SlipNumberPointSize, false, false, false);
    number.flags = Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine;
    const double numberHeight = TextMeasure::height(QStringLiteral("1/2"), number.font, printable.width(), number.flags);
    number.rect = QRectF(printable.left(), printable.bottom() - numberHeight, printable.width(), numberHeight);
    PageItem heading;
    heading.font = ReportFonts::font(QStringLiteral("Arial"), SlipHeadingPointSize, true, false, false);
    heading.text = slipName_.isEmpty() ? documentName_ : slipName_;
    heading.flags = Qt::AlignLeft | Qt::AlignTop | LaidText::WordsOrAnywhere | LaidText::KeepGroups;
    heading.rect = QRectF(printable.topLeft(), QSizeF(printable.width(), TextMeasure::height(heading.text, heading.font,
                                                                                           printable.width(), heading.flags)));
    const double bottom = printable.bottom() - numberHeight;
    QList<ReportPage> slips;
    while (!rest.items.isEmpty()) {
        // The slip ends above the first thing that reaches below its room; a thing taller
        // than a whole slip stays on the slip it begins, rather than going on for ever.
        double cut = std::numeric_limits<double>::infinity();
        double top = std::numeric_limits<double>::infinity();
        for (const PageItem &item : std::as_const(rest.items)) {
            top = qMin(top, item.rect.top());
            if (item.rect.bottom() > bottom + SlipTolerance)
                cut = qMin(cut, item.rect.top());
        }
        if (cut <= top + SlipTolerance) {
            cut = std::numeric_limits<double>::infinity();
            for (const PageItem &item : std::as_const(rest.items))
                if (item.rect.top() > top + SlipTolerance)
                    cut = qMin(cut, item.rect.top());
        }
        ReportPage slip;
        slip.size = paper;
        if (!slips.isEmpty())
            slip.items.append(heading);
        ReportPage next;
        next.size = paper;
        const double start = heading.rect.bottom() + SlipHeadingGapMm;
        for (const PageItem &item : std::as_const(rest.items)) {
            if (item.rect.top() < cut - SlipTolerance) {
                slip.items.append(item);
            } else {
                next.items.append(item);
                next.items.last().rect.translate(0, start - cut);
            }
        }
        slips.append(slip);
        rest = next;
    }
    for (qsizetype i = 0; i < slips.size(); ++i) {
        number.text = QStringLiteral("%1/%2").arg(i + 1).arg(slips.size());
        slips[i].items.append(number);
    }
    return slips;
}

void PlainTextPrinter::writePdf(CheckedFile &file, const PrintTarget &target, const QPageLayout &paper) const
{
    PdfPageSink::writeJob(file, target, documentName_, [&](PdfPageSink &sink) {
        for (const ReportPage &slip : slipsOn(paper.fullRect(QPageLayout::Millimeter).size(), paper.paintRect(QPageLayout::Millimeter)))
            sink.addPage(slip);
    });
}

void PlainTextPrinter::endDoc()
{
    // What the scheduler said of the queue when this document chose it, a moment ago.
    const std::optional<CupsQueue> chosenQueue = std::exchange(chosenQueue_, std::nullopt);
    const QString notChosen = std::exchange(notChosen_, QString());
    if (items_.empty())
        return;
    const auto startNewDocument = qScopeGuard([this] {
        items_.clear();
        currentX_ = 0;
        currentY_ = 0;
        documentName_ = DefaultDocumentName;
        printerKey_.clear();
        filePaper_ = DefaultFilePaper;
        slipName_.clear();
    });
    // The default printer is asked for when a document first needs it, not before: a
    // "file:" printer never waits on the scheduler. Not right after the scheduler gave no
    // answer about the printer the document asked for, which would hold the document as
    // long once more.
    QString unanswered;
    if (deviceName_.isEmpty() && (!chosenQueue || chosenQueue->answered())) {
        const ReportPrinters::Default standard = ReportPrinters::defaultPrinter();
        deviceName_ = standard.name;
        unanswered = standard.unanswered;
    }
    const PrintTarget target{documentName_, deviceName_, printerKey_};
    if (deviceName_.isEmpty() && !notChosen.isEmpty()) {
        // Without a printer to stay on, the printer the document asked for is the reason,
        // in the words of the other documents: the scheduler's answer, or that it is not
        // installed.
        const PrintTarget asked{documentName_, notChosen, printerKey_};
        if (chosenQueue)
            chosenQueue->take(asked, [](const CupsQueue &) {});
        throw asked.printerFailure(QStringLiteral("is not installed"));
    }
    if (deviceName_.isEmpty())
        throw target.failure(unanswered.isEmpty() ? QStringLiteral("no printer is installed")
                                                   : QStringLiteral("no printer is chosen, and ") + unanswered);
    if (ReportPrinters::isFolder(deviceName_)) {
        CheckedFile file(UniquePdfFile::create(ReportPrinters::folderOf(deviceName_), documentName_));
        writePdf(file, target,
                 QPageLayout(QPageSize(filePaper_, QPageSize::Millimeter), QPageLayout::Portrait,
                             QMarginsF(FileMarginMm, FileMarginMm, FileMarginMm, FileMarginMm), QPageLayout::Millimeter));
        return;
    }
    const CupsQueue queue = chosenQueue ? *chosenQueue : CupsQueue::ask(deviceName_);
    queue.take(target, [&](const CupsQueue &taking) {
        // The paper and printable area the printer's driver gives by default.
        const QPageLayout paper = DriverPaper::of(taking, target);
        CupsJob::sendPdf(taking, target, [&](CheckedFile &file) {
            writePdf(file, target, paper);
            return std::optional(paper);
        });
    });
}
