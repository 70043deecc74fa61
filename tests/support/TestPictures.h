#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Small pictures of one colour, which tests store as photos and tell apart again by
// colour once they come out of a printed PDF.
namespace TestPictures {

// A 24 × 32 picture filled with colour, in the given image format.
QByteArray solid(QColor colour, const char *format = "JPEG");

// The SQL literal (bytea) of such a picture as a JPEG, for fixtures that store photos.
QString jpegLiteral(QColor colour);

} // namespace TestPictures
