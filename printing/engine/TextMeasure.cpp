#include "printing/engine/TextMeasure.h"

#include <QFontMetricsF>
#include <QImage>

namespace {
constexpr double MillimetresPerInch = 25.4;

const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(TextMeasure::Resolution / MillimetresPerInch * 1000.0);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}
} // namespace

double TextMeasure::height(const QString &text, const QFont &font, double widthMm, int flags)
{
    const double pixelsPerMm = Resolution / MillimetresPerInch;
    const QFontMetricsF metrics(font, &measuringDevice());
    const QRectF box(0, 0, widthMm * pixelsPerMm, 1e9);
    const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
    return metrics.boundingRect(box, flags | Qt::TextWordWrap, measured).height() / pixelsPerMm;
}

double TextMeasure::width(const QString &text, const QFont &font)
{
    const double pixelsPerMm = Resolution / MillimetresPerInch;
    return QFontMetricsF(font, &measuringDevice()).horizontalAdvance(text) / pixelsPerMm;
}

QString TextMeasure::elided(const QString &text, const QFont &font, double widthMm)
{
    const double pixelsPerMm = Resolution / MillimetresPerInch;
    return QFontMetricsF(font, &measuringDevice()).elidedText(text, Qt::ElideRight, widthMm * pixelsPerMm);
}
