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

// Writes into a buffer grown ahead, a value at a time, without the checks and bookkeeping
// of appending to it each time: the spool writes some twenty values a row.
class SpoolWriter {
public:
    explicit SpoolWriter(QByteArray &out) : out_(out), used_(out.size()) {}
    ~SpoolWriter() { out_.truncate(used_); }

    void bytes(const void *data, qsizetype size)
    {
        if (used_ + size > out_.size())
            out_.resize(qMax(out_.size() * 2, used_ + size + 4096));
        std::memcpy(out_.data() + used_, data, size_t(size));
        used_ += size;
    }
    template <typename T>
    void put(const T &value)
    {
        bytes(&value, sizeof value);
    }
    void tag(Tag tag) { put(char(tag)); }

private:
    QByteArray &out_;
    qsizetype used_;
};

template <typename T>
T take(const char *&at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

void encode(SpoolWriter &out, const QVariant &value)
{
    const int type = value.metaType().id();
    if (value.isNull()) {
        out.tag(Null);
        out.put(qint32(type));
        return;
    }
    switch (type) {
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(value.constData());
        out.tag(Text);
        out.put(qint32(text.size()));
        out.bytes(text.constData(), text.size() * qsizetype(sizeof(QChar)));
        return;
    }
    case QMetaType::LongLong:
        out.tag(LongLong);
        out.put(*static_cast<const qlonglong *>(value.constData()));
        return;
    case QMetaType::Int:
        out.tag(Int);
        out.put(qint32(*static_cast<const int *>(value.constData())));
        return;
    case QMetaType::Double:
        out.tag(Double);
        out.put(*static_cast<const double *>(value.constData()));
        return;
    case QMetaType::QDateTime: {
        const QDateTime &moment = *static_cast<const QDateTime *>(value.constData());
        if (moment.timeSpec() == Qt::LocalTime) {
            out.tag(Moment);
            out.put(moment.toMSecsSinceEpoch());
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
    out.tag(Streamed);
    out.put(qint32(streamed.size()));
    out.bytes(streamed.constData(), streamed.size());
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
    {
        SpoolWriter out(pending_);
        out.put(qint32(row.size()));
        for (const QVariant &value : row)
            encode(out, value);
    }
    if (pending_.size() >= WriteBuffer)
        finish();
}

bool RowSpool::finish()
{
    if (!pending_.isEmpty()) {
        failed_ = file_.write(pending_) != pending_.size() || failed_;
        written_ += pending_.size();
        pending_.resize(0);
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
