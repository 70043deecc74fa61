#include "printing/output/PdfFile.h"

#include "printing/output/PdfBytes.h"

#include <QIODevice>
#include <QString>

#include <libdeflate.h>

PdfFile::PdfFile(QIODevice &device) : device_(device)
{
    // The second line's bytes above 127 tell a reader the file holds binary data.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    offsets_.append(0);
}

void PdfFile::put(const QByteArray &bytes)
{
    device_.write(bytes);
    position_ += bytes.size();
}

int PdfFile::reserve()
{
    offsets_.append(-1);
    return int(offsets_.size() - 1);
}

void PdfFile::write(int object, const QByteArray &body)
{
    offsets_[object] = position_;
    put(QByteArray::number(object) + " 0 obj\n" + body + "\nendobj\n");
}

void PdfFile::writeStream(int object, const QByteArray &entries, const QByteArray &data)
{
    // A stream of a few hundred bytes (a page's count drawn in its form) would save a few
    // dozen of them deflated, for a compressor's reset that costs more than the rest of it.
    constexpr qsizetype SmallestDeflated = 512;
    if (data.size() < SmallestDeflated)
        writeStreamAsIs(object, entries, data, {});
    else
        writeCompressedStream(object, entries, deflated(data));
}

void PdfFile::writeCompressedStream(int object, const QByteArray &entries, const QByteArray &deflated,
                                    const QByteArray &filter)
{
    writeStreamAsIs(object, entries, deflated, " /Filter " + filter);
}

void PdfFile::writeStreamAsIs(int object, const QByteArray &entries, const QByteArray &bytes, const QByteArray &filterEntry)
{
    offsets_[object] = position_;
    put(QByteArray::number(object) + " 0 obj\n<<" + entries + filterEntry + " /Length " + QByteArray::number(bytes.size())
        + ">>\nstream\n");
    put(bytes);
    put("\nendstream\nendobj\n");
}

void PdfFile::finish(int catalogue, int information)
{
    const qint64 table = position_;
    QByteArray xref = "xref\n0 " + QByteArray::number(offsets_.size()) + "\n0000000000 65535 f \n";
    for (qsizetype object = 1; object < offsets_.size(); ++object)
        xref += QByteArray::number(qMax<qint64>(0, offsets_[object])).rightJustified(10, '0') + " 00000 n \n";
    xref += "trailer\n<< /Size " + QByteArray::number(offsets_.size()) + " /Root " + QByteArray::number(catalogue)
            + " 0 R /Info " + QByteArray::number(information) + " 0 R >>\nstartxref\n" + QByteArray::number(table)
            + "\n%%EOF\n";
    put(xref);
}

QByteArray PdfFile::deflated(const QByteArray &data)
{
    // One compressor for the process (documents are written on one thread): making one
    // takes and gives back some hundreds of KB, which the allocator hands back to the
    // system and faults in again each time, a cost larger than the compressing. The
    // fastest level: a job's file is written while its request waits, and a better level
    // saves a few per cent of a file that is mostly its fonts.
    static libdeflate_compressor *const compressor = libdeflate_alloc_compressor(1);
    QByteArray out(qsizetype(libdeflate_zlib_compress_bound(compressor, size_t(data.size()))), Qt::Uninitialized);
    out.truncate(qsizetype(libdeflate_zlib_compress(compressor, data.constData(), size_t(data.size()), out.data(),
                                                    size_t(out.size()))));
    return out;
}

QByteArray PdfFile::number(double value)
{
    return PdfBytes().number(value).bytes();
}

QByteArray PdfFile::text(const QString &text)
{
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    QByteArray bytes;
    if (ascii) {
        bytes = text.toLatin1();
    } else {
        bytes = "\xFE\xFF";
        for (const QChar c : text)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode()));
    }
    QByteArray escaped = "(";
    for (const char c : bytes) {
        if (c == '(' || c == ')' || c == '\\')
            escaped.append('\\').append(c);
        else if (c == '\r')
            escaped.append("\\r");
        else
            escaped.append(c);
    }
    return escaped + ")";
}
