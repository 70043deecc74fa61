#include "printing/output/PdfPictures.h"

#include "printing/output/PdfFile.h"

#include <QImage>

#include <memory>

namespace {

struct Encoded {
    QByteArray entries;
    QByteArray samples;
    // Empty for a picture with no transparent pixel.
    QByteArray mask;
};

QByteArray samplesOf(const QImage &image, int channels)
{
    QByteArray rows;
    rows.reserve(qsizetype(image.width()) * image.height() * channels);
    for (int y = 0; y < image.height(); ++y)
        rows.append(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * channels);
    return PdfFile::deflated(rows);
}

std::shared_ptr<const Encoded> encode(const QImage &picture)
{
    auto encoded = std::make_shared<Encoded>();
    const QByteArray size = " /Width " + QByteArray::number(picture.width()) + " /Height "
                            + QByteArray::number(picture.height()) + " /BitsPerComponent 8";
    const bool gray = picture.allGray();
    encoded->entries = " /Type /XObject /Subtype /Image" + size + " /ColorSpace "
                       + (gray ? "/DeviceGray" : "/DeviceRGB");
    encoded->samples = gray ? samplesOf(picture.convertToFormat(QImage::Format_Grayscale8), 1)
                            : samplesOf(picture.convertToFormat(QImage::Format_RGB888), 3);
    if (picture.hasAlphaChannel()) {
        const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
        bool opaque = true;
        for (int y = 0; y < alpha.height() && opaque; ++y)
            for (int x = 0; x < alpha.width() && opaque; ++x)
                opaque = alpha.constScanLine(y)[x] == 0xFF;
        if (!opaque)
            encoded->mask = samplesOf(alpha, 1);
    }
    return encoded;
}

// The pictures compressed last, by the key of their pixels; a picture changed since has
// another key.
std::shared_ptr<const Encoded> encodedOf(const QImage &picture)
{
    static QHash<qint64, std::shared_ptr<const Encoded>> recent;
    constexpr qsizetype Kept = 64;
    if (const auto found = recent.constFind(picture.cacheKey()); found != recent.constEnd())
        return *found;
    if (recent.size() >= Kept)
        recent.clear();
    return *recent.insert(picture.cacheKey(), encode(picture));
}

} // namespace

QByteArray PdfPictures::use(const QImage &picture)
{
    if (const auto found = names_.constFind(picture.cacheKey()); found != names_.constEnd())
        return *found;
    const std::shared_ptr<const Encoded> encoded = encodedOf(picture);
    const int object = file_.reserve();
    QByteArray entries = encoded->entries;
    if (!encoded->mask.isEmpty()) {
        const int mask = file_.reserve();
        file_.writeCompressedStream(mask, " /Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width())
                                              + " /Height " + QByteArray::number(picture.height())
                                              + " /BitsPerComponent 8 /ColorSpace /DeviceGray",
                                    encoded->mask);
        entries += " /SMask " + QByteArray::number(mask) + " 0 R";
    }
    file_.writeCompressedStream(object, entries, encoded->samples);
    const QByteArray name = "Im" + QByteArray::number(names_.size() + 1);
    names_.insert(picture.cacheKey(), name);
    resources_ += " /" + name + " " + QByteArray::number(object) + " 0 R";
    return name;
}
