/*
 * Turns pictures into PDF image objects and hands out the names pages draw them by. use() first
 * settles the pixel size, then looks for a name already given in this document, and only then
 * fetches the compressed data and writes it. Two kinds of memory work here: names belong to one
 * document, while compressed data and the photo test are kept for the whole process, keyed by the
 * image's cache key.
 */
#include "printing/output/PdfPictures.h"

#include "printing/engine/JpegSources.h"
#include "printing/output/PdfFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSet>

#include <cmath>
#include <memory>

namespace {

constexpr double MostDotsPerInch = 300.0;
constexpr double MillimetresPerInch = 25.4;
// More colours than a barcode, a logo or a drawing has: a photo.
constexpr qsizetype LineArtColours = 256;
// Of a JPEG that is made smaller.
constexpr int JpegQuality = 90;

// Holds no object numbers, so one result can serve several documents; use() adds the reference to
// the mask.
struct Encoded {
    QByteArray entries;
    QByteArray samples;
    QByteArray filter;
    // Empty for a picture with no transparent pixel.
    QByteArray mask;
};

// Copies row by row because QImage pads its scan lines to four bytes and PDF samples have no such
// padding: three RGB pixels are 9 bytes in a line of 12.
QByteArray samplesOf(const QImage &image, int channels)
{
    QByteArray rows;
    rows.reserve(qsizetype(image.width()) * image.height() * channels);
    for (int y = 0; y < image.height(); ++y)
        rows.append(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * channels);
    return PdfFile::deflated(rows);
}

bool isLineArt(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            colours.insert(row[x]);
            // Stops at the 257th colour, so a photo is seldom scanned to its end. Pixels that
            // differ only in alpha count as different colours.
            if (colours.size() > LineArtColours)
                return false;
        }
    }
    return true;
}

QByteArray jpegOf(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    writer.setOptimizedWrite(true);
    // An empty result makes encode() fall back to lossless compression.
    return writer.write(picture) ? bytes : QByteArray();
}

QByteArray imageEntries(const QSize &size, bool gray)
{
    return " /Type /XObject /Subtype /Image /Width " + QByteArray::number(size.width()) + " /Height "
           + QByteArray::number(size.height()) + " /BitsPerComponent 8 /ColorSpace "
           + (gray ? "/DeviceGray" : "/DeviceRGB");
}

std::shared_ptr<const Encoded> encode(const QImage &picture, const QSize &size)
{
    auto encoded = std::make_shared<Encoded>();
    const QByteArray jpeg = JpegSources::of(picture);
    if (!jpeg.isEmpty() && size == picture.size()) {
        // The JPEG's bytes stay as they are, so the format decides the colour space, not the
        // pixels: a colour JPEG that looks grey still has three components.
        encoded->entries = imageEntries(size, picture.format() == QImage::Format_Grayscale8);
        encoded->samples = jpeg;
        encoded->filter = "/DCTDecode";
        return encoded;
    }
    const QImage pixels = size == picture.size()
                              ? picture
                              : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool gray = pixels.allGray();
    encoded->entries = imageEntries(size, gray);
    const QImage samples = gray ? pixels.convertToFormat(QImage::Format_Grayscale8)
                                : pixels.convertToFormat(QImage::Format_RGB888);
    // Only a picture that came as a JPEG is made one again; for others the samples stay empty here
    // and are deflated below.
    if (!jpeg.isEmpty())
        encoded->samples = jpegOf(samples);
    if (!encoded->samples.isEmpty()) {
        encoded->filter = "/DCTDecode";
    } else {
        encoded->samples = samplesOf(samples, gray ? 1 : 3);
        encoded->filter = "/FlateDecode";
    }
    // Neither sample format above holds alpha, so it is taken from the same scaled pixels and
    // matches their size. The scan ends at the first pixel below 0xFF; without one no mask is
    // kept.
    if (pixels.hasAlphaChannel()) {
        const QImage alpha = pixels.convertToFormat(QImage::Format_Alpha8);
        bool opaque = true;
        for (int y = 0; y < alpha.height() && opaque; ++y)
            for (int x = 0; x < alpha.width() && opaque; ++x)
                opaque = alpha.constScanLine(y)[x] == 0xFF;
        if (!opaque)
            encoded->mask = samplesOf(alpha, 1);
    }
    return encoded;
}

// The pictures compressed last, by the key of their pixels and the size written; a
// picture changed since has another key.
std::shared_ptr<const Encoded> encodedOf(const QImage &picture, const QSize &size)
{
    static QHash<PdfPictures::Key, std::shared_ptr<const Encoded>> recent;
    constexpr qsizetype Kept = 64;
    const PdfPictures::Key key = PdfPictures::keyOf(picture, size);
    if (const auto found = recent.constFind(key); found != recent.constEnd())
        return *found;
    // The whole store is emptied once it holds 64 pictures; callers keep theirs through the shared
    // pointer.
    if (recent.size() >= Kept)
        recent.clear();
    return *recent.insert(key, encode(picture, size));
}

// Whether a picture is a photo, by the key of its pixels.
bool isPhoto(const QImage &picture)
{
    static QHash<qint64, bool> known;
    constexpr qsizetype Kept = 256;
    if (const auto found = known.constFind(picture.cacheKey()); found != known.constEnd())
        return *found;
    if (known.size() >= Kept)
        known.clear();
    // A JPEG counts as a photo however few colours it has, which also spares it the colour scan.
    return *known.insert(picture.cacheKey(), !JpegSources::of(picture).isEmpty() || !isLineArt(picture));
}

} // namespace

PdfPictures::Key PdfPictures::keyOf(const QImage &picture, const QSize &size)
{
    // Width fills the upper 32 bits and height the lower, so different sizes cannot share a key.
    return {picture.cacheKey(), (qint64(size.width()) << 32) | qint64(size.height())};
}

QSize PdfPictures::writtenSize(const QImage &picture, const QSizeF &printedMm)
{
    const QSize own = picture.size();
    const double most = MostDotsPerInch / MillimetresPerInch;
    if (!isPhoto(picture) || (own.width() <= printedMm.width() * most && own.height() <= printedMm.height() * most))
        return own;
    // Rounds the box up, with at least one pixel a side. A 3000 x 2000 photo printed at 100 x 50
    // mm gets a box of 1182 x 591 and, keeping its proportions, is written at 886 x 591.
    const QSize fitting(qMax(1, int(std::ceil(printedMm.width() * most))), qMax(1, int(std::ceil(printedMm.height() * most))));
    return own.scaled(fitting, Qt::KeepAspectRatio).boundedTo(own);
}

QByteArray PdfPictures::use(const QImage &picture, const QSizeF &printedMm)
{
    const QSize size = writtenSize(picture, printedMm);
    // The key holds the written size, not the printed one: line art printed at two sizes is stored
    // once, a photo reduced to two sizes twice.
    const Key key = keyOf(picture, size);
    if (const auto found = names_.constFind(key); found != names_.constEnd())
        return *found;
    const std::shared_ptr<const Encoded> encoded = encodedOf(picture, size);
    const int object = file_.reserve();
    QByteArray entries = encoded->entries;
    if (!encoded->mask.isEmpty()) {
        // The mask gets its own grey image object, whose number must be known before the picture's
        // entries are written.
        const int mask = file_.reserve();
        file_.writeCompressedStream(mask, imageEntries(size, true), encoded->mask);
        entries += " /SMask " + QByteArray::number(mask) + " 0 R";
    }
    file_.writeCompressedStream(object, entries, encoded->samples, encoded->filter);
    // Names are not removed, so the count gives a new one each time: Im1, then Im2.
    const QByteArray name = "Im" + QByteArray::number(names_.size() + 1);
    names_.insert(key, name);
    resources_ += " /" + name + " " + QByteArray::number(object) + " 0 R";
    return name;
}
