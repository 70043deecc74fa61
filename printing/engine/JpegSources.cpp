/*
 * Decodes pictures and keeps the bytes of those that came as JPEGs, so that they can be asked for
 * later by the picture alone. Both ways in end in decode, which remembers the bytes under the
 * picture's cacheKey; copies of the picture share that key until one is changed.
 */
#include "printing/engine/JpegSources.h"

#include <QFile>
#include <QHash>
#include <QList>

namespace {

constexpr int MostDecodedJpegs = 16;

struct DecodedJpegs {
    QHash<qint64, QByteArray> jpegs;
    // The keys, the oldest first.
    QList<qint64> order;
};

DecodedJpegs &kept()
{
    static DecodedJpegs jpegs;
    return jpegs;
}

// The number of colour components the frame header of a baseline, extended or
// progressive JPEG gives; 0 when there is none.
int jpegComponents(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xFF\xD8"))
        return 0;
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes[at]) != 0xFF)
            return 0;
        const quint8 marker = quint8(bytes[at + 1]);
        // A marker may be preceded by extra FF bytes, skipped one at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const qsizetype length = (quint8(bytes[at + 2]) << 8) | quint8(bytes[at + 3]);
        // C4, C8 and CC lie in the range of the frame markers but head no frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return at + 9 < bytes.size() ? quint8(bytes[at + 9]) : 0;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // ends where the next begins, at 20.
        at += 2 + length;
    }
    return 0;
}

void remember(const QImage &picture, const QByteArray &bytes)
{
    const int components = jpegComponents(bytes);
    if (picture.isNull() || (components != 1 && components != 3))
        return;
    DecodedJpegs &all = kept();
    // Adding a key twice would put order and jpegs out of step, and the later removal would drop
    // an entry still in use.
    if (all.jpegs.contains(picture.cacheKey()))
        return;
    if (all.order.size() >= MostDecodedJpegs)
        all.jpegs.remove(all.order.takeFirst());
    all.jpegs.insert(picture.cacheKey(), bytes);
    all.order.append(picture.cacheKey());
}

} // namespace

QImage JpegSources::decode(const QByteArray &bytes)
{
    QImage picture;
    if (!picture.loadFromData(bytes))
        return QImage();
    remember(picture, bytes);
    return picture;
}

QImage JpegSources::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return decode(file.readAll());
}

QByteArray JpegSources::of(const QImage &picture)
{
    return kept().jpegs.value(picture.cacheKey());
}
