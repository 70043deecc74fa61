#pragma once

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QSizeF>

class PdfFile;
class QImage;

// The pictures of one PDF document, each written once, when it is first drawn at a size.
// A picture of few colours (a barcode, a logo, line art) keeps its own pixels, compressed
// without loss. A photo is written at no more than 300 dpi of the size it is printed at:
// as the JPEG it came as where that is no larger (DCTDecode, the file's own bytes), else
// made smaller, as a JPEG again when it came as one and without loss when it did not.
// Transparency goes with it as a soft mask. A picture drawn again in a later document (the
// letterhead's logo) is not compressed again: the process keeps the last pictures it
// compressed.
class PdfPictures {
public:
    explicit PdfPictures(PdfFile &file) : file_(file) {}

    // The name the picture is drawn by at that size (millimetres on the sheet).
    QByteArray use(const QImage &picture, const QSizeF &printedMm);
    // The entries of the pictures in a resource dictionary.
    QByteArray resources() const { return resources_; }

    // The pixels a picture is written with when printed at that size.
    static QSize writtenSize(const QImage &picture, const QSizeF &printedMm);

    // A picture's pixels and the size they are written at.
    using Key = std::pair<qint64, qint64>;
    static Key keyOf(const QImage &picture, const QSize &size);

private:
    PdfFile &file_;
    QHash<Key, QByteArray> names_;
    QByteArray resources_;
};
