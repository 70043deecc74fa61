/*
 * Builds pictures in memory and turns them into image bytes or SQL text. Nothing touches the disk:
 * both encoders save through a QBuffer, and jpegLiteral chains solid and byteaLiteral.
 */
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QImage>

namespace TestPictures {

QByteArray solid(QColor colour, const char *format)
{
    QImage picture(24, 32, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QString jpegLiteral(QColor colour)
{
    return byteaLiteral(solid(colour));
}

QImage cameraPhoto(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    // The fixed seed makes the grain, and so the photo, the same for one size on each run.
    quint32 grain = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so the noise runs from -8 to 7 and is shared by the
            // three channels of a pixel.
            const int noise = int(grain >> 28) - 8;
            const int shade = 60 + 120 * x / size.width() + 40 * y / size.height();
            row[x] = qRgb(qBound(0, shade + noise, 255), qBound(0, 200 - shade / 2 + noise, 255),
                          qBound(0, 90 + 100 * y / size.height() + noise, 255));
        }
    }
    return photo;
}

QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, 92);
    return bytes;
}

QString byteaLiteral(const QByteArray &bytes)
{
    return QStringLiteral("'\\x%1'").arg(QString::fromLatin1(bytes.toHex()));
}

} // namespace TestPictures
