#include "printing/engine/RowSpool.h"

#include "text/Failure.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>

#include <cstring>

namespace {

constexpr qsizetype WriteBuffer = 1 << 20;
constexpr qsizetype ReadChunk = 1 << 18;

// How a value is written: the types the database gives most often as raw bytes, any
// other through QDataStream.
enum Tag : char { Null, Text, LongLong, Int, Double, Moment, Streamed };

template <typename T>
void put(QByteArray &out, const T &value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

template <typename T>
T take(const char *&at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

void encode(QByteArray &out, const QVariant &value)
{
    if (value.isNull()) {
        out.append(Null);
        put(out, qint32(value.metaType().id()));
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        out.append(Text);
        put(out, qint32(text.size()));
        out.append(reinterpret_cast<const char *>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
        return;
    }
    case QMetaType::LongLong:
        out.append(LongLong);
        put(out, value.toLongLong());
        return;
    case QMetaType::Int:
        out.append(Int);
        put(out, qint32(value.toInt()));
        return;
    case QMetaType::Double:
        out.append(Double);
        put(out, value.toDouble());
        return;
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        if (moment.timeSpec() == Qt::LocalTime) {
            out.append(Moment);
            put(out, moment.toMSecsSinceEpoch());
            return;
        }
        break;
    }
    default:
        break;
    }
    QByteArray streamed;
    QDataStream stream(&streamed, QIODevice::WriteOnly);
    stream << value;
    out.append(Streamed);
    put(out, qint32(streamed.size()));
    out.append(streamed);
}

QVariant decode(const char *&at)
{
    switch (*at++) {
    case Null:
        return QVariant(QMetaType(take<qint32>(at)));
    case Text: {
        const qint32 size = take<qint32>(at);
        QString text(reinterpret_cast<const QChar *>(at), size);
        at += size * qsizetype(sizeof(QChar));
        return text;
    }
    case LongLong:
        return take<qlonglong>(at);
    case Int:
        return int(take<qint32>(at));
    case Double:
        return take<double>(at);
    case Moment:
        return QDateTime::fromMSecsSinceEpoch(take<qint64>(at));
    default: {
        const qint32 size = take<qint32>(at);
        QDataStream stream(QByteArray::fromRawData(at, size));
        at += size;
        QVariant value;
        stream >> value;
        return value;
    }
    }
}

} // namespace

RowSpool::RowSpool() : file_(QDir::temp().filePath(QStringLiteral("tolvane-rows-XXXXXX")))
{
    open_ = file_.open();
}

void RowSpool::append(const QVariantList &row)
{
    starts_ << written_ + pending_.size();
    put(pending_, qint32(row.size()));
    for (const QVariant &value : row)
        encode(pending_, value);
    if (pending_.size() >= WriteBuffer)
        finish();
}

bool RowSpool::finish()
{
    if (!pending_.isEmpty()) {
        failed_ = file_.write(pending_) != pending_.size() || failed_;
        written_ += pending_.size();
        pending_.clear();
    }
    return !failed_ && file_.flush();
}

void RowSpool::load(qint64 from) const
{
    const qint64 end = qMin(written_, from + ReadChunk);
    const qint64 rowEnd = [&] {
        const auto next = std::upper_bound(starts_.begin(), starts_.end(), from);
        return next == starts_.end() ? written_ : *next;
    }();
    file_.seek(from);
    chunk_ = file_.read(qMax(end, rowEnd) - from);
    chunkStart_ = from;
    if (chunk_.size() < rowEnd - from)
        throw Failure(QStringLiteral("the report's rows could not be read back from %1").arg(file_.fileName()));
}

const QVariantList &RowSpool::row(int index) const
{
    for (int slot = 0; slot < 2; ++slot)
        if (decodedIndex_[slot] == index)
            return decoded_[slot];
    const qint64 start = starts_[index];
    const qint64 end = index + 1 < starts_.size() ? starts_[index + 1] : written_;
    if (chunkStart_ < 0 || start < chunkStart_ || end > chunkStart_ + chunk_.size())
        load(start);
    const char *at = chunk_.constData() + (start - chunkStart_);
    const qint32 count = take<qint32>(at);
    const int slot = nextSlot_;
    nextSlot_ = 1 - nextSlot_;
    QVariantList &row = decoded_[slot];
    row.clear();
    row.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        row << decode(at);
    decodedIndex_[slot] = index;
    return row;
}
