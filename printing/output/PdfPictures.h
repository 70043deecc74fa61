#pragma once

#include <QByteArray>
#include <QHash>

class PdfFile;
class QImage;

// The pictures of one PDF document, each written once, when it is first drawn, as an
// image at its own resolution, compressed without loss, with its transparency as a soft
// mask. A picture drawn again in a later document (the letterhead's logo) is not
// compressed again: the process keeps the last pictures it compressed.
class PdfPictures {
public:
    explicit PdfPictures(PdfFile &file) : file_(file) {}

    // The name the picture is drawn by.
    QByteArray use(const QImage &picture);
    // The entries of the pictures in a resource dictionary.
    QByteArray resources() const { return resources_; }

private:
    PdfFile &file_;
    QHash<qint64, QByteArray> names_;
    QByteArray resources_;
};
