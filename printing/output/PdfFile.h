#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

// The objects of a PDF file written one after the other to a device, each as soon as it
// is complete, with the cross-reference table at the end. Objects are numbered first
// (reserve) so that one can name another that is written later.
class PdfFile {
public:
    // Writes the header.
    explicit PdfFile(QIODevice &device);

    int reserve();
    void write(int object, const QByteArray &body);
    // A stream with its dictionary's entries (without the brackets); compressed with
    // Flate unless the data already is (filter names its filter then) or is short.
    void writeStream(int object, const QByteArray &entries, const QByteArray &data);
    void writeCompressedStream(int object, const QByteArray &entries, const QByteArray &deflated,
                               const QByteArray &filter = "/FlateDecode");
    // The cross-reference table and the trailer naming the catalogue and the information.
    void finish(int catalogue, int information);

    // The data deflated as a Flate filter decodes it.
    static QByteArray deflated(const QByteArray &data);
    // A number as a PDF writes it: no exponent, at most three decimals.
    static QByteArray number(double value);
    // A text string (UTF-16 with its byte order mark where it is not ASCII).
    static QByteArray text(const QString &text);

private:
    void put(const QByteArray &bytes);
    // The stream with filterEntry (" /Filter …", or nothing) in its dictionary.
    void writeStreamAsIs(int object, const QByteArray &entries, const QByteArray &bytes, const QByteArray &filterEntry);

    QIODevice &device_;
    qint64 position_ = 0;
    QList<qint64> offsets_;
};
