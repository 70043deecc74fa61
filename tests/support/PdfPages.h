#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The text of a PDF as `pdftotext -layout` reads it back. A PDF the program wrote never
// changes under its name, so each file (by path, size and time) is read once per test
// process, however often a test compares what a folder holds before and after a request.
QString pdfText(const QString &path);

// The text of each page of a PDF, as pdftotext reads it back.
QStringList pdfPages(const QString &path);

// A line of what pdfinfo says of a PDF ("Title", "Page size", "Page    2 size" with -f
// and -l among the arguments), without its name.
QString pdfInfo(const QString &path, const QString &line, const QStringList &arguments = {});

// The pictures of a PDF, as pdfimages takes them out.
QList<QImage> pdfPictures(const QString &path);

// One picture of a PDF as `pdfimages -list` lists it.
struct PdfPictureEntry {
    int page = 0;
    // "image", or "smask" for a picture's transparency.
    QString type;
    int width = 0;
    int height = 0;
    // How it is compressed: "jpeg" (DCTDecode), "image" (Flate) and so on.
    QString encoding;
    // Its pixels per inch where it is drawn.
    int xPpi = 0;
    int yPpi = 0;
};
QList<PdfPictureEntry> pdfPictureList(const QString &path);

// What the barcodes on the pages of a PDF encode, as zbarimg reads them off the pages
// drawn by poppler at 200 dpi: one text per symbol, page by page.
QStringList pdfBarcodes(const QString &path);
