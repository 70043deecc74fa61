#include "printing/output/PwgMedia.h"

#include <QPageSize>

#include <cups/cups.h>

#include <cmath>

namespace {

// libcups measures paper in hundredths of a millimetre.
int hundredthsOf(double millimetres)
{
    return int(std::lround(millimetres * 100.0));
}

QByteArray pwgNameOf(const QSizeF &millimetres)
{
    const pwg_media_t *media = pwgMediaForSize(hundredthsOf(millimetres.width()), hundredthsOf(millimetres.height()));
    return media ? QByteArray(media->pwg) : QByteArray();
}

bool isCustom(const QByteArray &name)
{
    return name.isEmpty() || name.startsWith("custom_");
}

} // namespace

QByteArray PwgMedia::nameOf(const QSizeF &upright)
{
    const QByteArray exact = pwgNameOf(upright);
    if (!isCustom(exact))
        return exact;
    // libcups matches a standard size to half a millimetre; a sheet laid out in whole
    // millimetres (folio as 215 x 330 mm, which is 8.5 x 13 in) lies within one.
    const QPageSize near(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const QSizeF standard = near.size(QPageSize::Millimeter);
    if (near.id() != QPageSize::Custom && std::abs(standard.width() - upright.width()) <= 1.0
        && std::abs(standard.height() - upright.height()) <= 1.0) {
        const QByteArray named = pwgNameOf(standard);
        if (!isCustom(named))
            return named;
    }
    return exact;
}
