#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures decoded from picture files and bytes (a definition's logo, a patient's photo),
// with the JPEG file each came from where it came as one, so that a writer can embed a
// photo as the JPEG it is rather than as its pixels. The process keeps the JPEGs of the
// last pictures decoded, by the key of the picture's pixels, which a change of the
// picture gives up.
class JpegSources {
public:
    // The picture the bytes hold; a null picture when they hold none.
    static QImage decode(const QByteArray &bytes);
    static QImage load(const QString &fileName);
    // The JPEG the picture was decoded from, its pixels unchanged since; empty for any
    // other picture, and for a JPEG whose colours a PDF reader might take otherwise
    // (CMYK, which Adobe's programs write inverted).
    static QByteArray of(const QImage &picture);
};
