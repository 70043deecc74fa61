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
    return QStringLiteral("'\\x%1'").arg(QString::fromLatin1(solid(colour).toHex()));
}

} // namespace TestPictures
