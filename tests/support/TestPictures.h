#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Small pictures of one colour, which tests store as photos and tell apart again by
// colour once they come out of a printed PDF.
namespace TestPictures {

// A 24 × 32 picture filled with colour, in the given image format.
QByteArray solid(QColor colour, const char *format = "JPEG");

// The SQL literal (bytea) of such a picture as a JPEG, for fixtures that store photos.
QString jpegLiteral(QColor colour);

// A photo as a camera takes it, of that many pixels: light and shade over the whole
// picture with the fine grain of a sensor, so that it compresses as a photo does.
QImage cameraPhoto(QSize size);

// The bytes of a picture in an image format ("JPEG" at the quality a camera saves).
QByteArray encoded(const QImage &picture, const char *format);

// The SQL literal (bytea) of bytes.
QString byteaLiteral(const QByteArray &bytes);

} // namespace TestPictures
