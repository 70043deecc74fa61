#include "printing/engine/RowSpool.h"

#include "printing/engine/VariantState.h"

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
// of appending to it each time: the spool writes some twenty values a row. used is how much
// of the buffer holds what was written.
class SpoolWriter {
public:
    SpoolWriter(QByteArray &out, qsizetype &used) : out_(out), used_(used) {}

    // A tag and the bytes of its value, taken from each of the parts in turn.
    template <typename... Parts>
    void value(Tag tag, const Parts &...parts)
    {
        char *at = room(1 + (parts.size + ...));
        *at++ = tag;
        ((std::memcpy(at, parts.data, size_t(parts.size)), at += parts.size), ...);
    }
    template <typename T>
    void put(const T &value)
    {
        std::memcpy(room(sizeof value), &value, sizeof value);
    }

private:
    char *room(qsizetype size)
    {
        if (used_ + size > out_.size())
            out_.resize(qMax(out_.size() * 2, used_ + size + 4096));
        char *at = out_.data() + used_;
        used_ += size;
        return at;
    }

    QByteArray &out_;
    qsizetype &used_;
};

struct Part {
    const void *data;
    qsizetype size;
};

template <typename T>
Part partOf(const T &value)
{
    return {&value, qsizetype(sizeof value)};
}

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
    const int type = VariantState::typeId(value);
    if (VariantState::isNull(value)) {
        const qint32 nullType = type;
        out.value(Null, partOf(nullType));
        return;
    }
    switch (type) {
    case QMetaType::QString: {
        const QString &text = VariantState::held<QString>(value);
        const qint32 size = qint32(text.size());
        out.value(Text, partOf(size), Part{text.constData(), text.size() * qsizetype(sizeof(QChar))});
        return;
    }
    case QMetaType::LongLong:
        out.value(LongLong, partOf(VariantState::held<qlonglong>(value)));
        return;
    case QMetaType::Int: {
        const qint32 number = VariantState::held<int>(value);
        out.value(Int, partOf(number));
        return;
    }
    case QMetaType::Double:
        out.value(Double, partOf(VariantState::held<double>(value)));
        return;
    case QMetaType::QDateTime: {
        const QDateTime &moment = VariantState::held<QDateTime>(value);
        // Kept as the local date and time the driver made it of, which are read without
        // working out the moment's offset from UTC, as the moment since the epoch needs.
        if (moment.timeSpec() == Qt::LocalTime && moment.isValid()) {
            const qint64 day = moment.date().toJulianDay();
            const qint32 time = moment.time().msecsSinceStartOfDay();
            out.value(Moment, partOf(day), partOf(time));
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
    const qint32 size = qint32(streamed.size());
    out.value(Streamed, partOf(size), Part{streamed.constData(), streamed.size()});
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
    case Moment: {
        const QDate day = QDate::fromJulianDay(take<qint64>(at));
        return QDateTime(day, QTime::fromMSecsSinceStartOfDay(take<qint32>(at)));
    }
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

// Whether the value at is that value, as decode would give it; only texts and moments are
// looked at, which cost the most to make. A NULL holds an empty text or no moment, which
// an empty text written is not.
bool decodesTo(const char *at, const QVariant &value)
{
    switch (*at++) {
    case Text: {
        const qint32 size = take<qint32>(at);
        if (VariantState::typeId(value) != QMetaType::QString || VariantState::isNull(value))
            return false;
        const QString &text = VariantState::held<QString>(value);
        return text.size() == size && std::memcmp(text.constData(), at, size_t(size) * sizeof(QChar)) == 0;
    }
    case Moment: {
        const qint64 day = take<qint64>(at);
        const qint32 time = take<qint32>(at);
        if (VariantState::typeId(value) != QMetaType::QDateTime || VariantState::isNull(value))
            return false;
        const QDateTime &moment = VariantState::held<QDateTime>(value);
        return moment.timeSpec() == Qt::LocalTime && moment.date().toJulianDay() == day
               && moment.time().msecsSinceStartOfDay() == time;
    }
    default:
        return false;
    }
}

// Passes over one value.
void skip(const char *&at)
{
    switch (*at++) {
    case Null:
    case Int:
        at += sizeof(qint32);
        return;
    case Text: {
        const qint32 size = take<qint32>(at);
        at += size * qsizetype(sizeof(QChar));
        return;
    }
    case LongLong:
    case Double:
        at += sizeof(qint64);
        return;
    case Moment:
        at += sizeof(qint64) + sizeof(qint32);
        return;
    default: {
        const qint32 size = take<qint32>(at);
        at += size;
        return;
    }
    }
}

} // namespace

RowSpool::RowSpool() : file_(QDir::temp().filePath(QStringLiteral("tolvane-rows-XXXXXX")))
{
    open_ = file_.open();
}

void RowSpool::beginRow(int count)
{
    starts_ << written_ + pendingUsed_;
    SpoolWriter(pending_, pendingUsed_).put(qint32(count));
}

void RowSpool::write(const QVariant &value)
{
    SpoolWriter out(pending_, pendingUsed_);
    encode(out, value);
}

void RowSpool::endRow()
{
    if (pendingUsed_ >= WriteBuffer)
        finish();
}

bool RowSpool::finish()
{
    if (pendingUsed_ > 0) {
        failed_ = file_.write(pending_.constData(), pendingUsed_) != pendingUsed_ || failed_;
        written_ += pendingUsed_;
        pendingUsed_ = 0;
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

RowSpool::ReadRow &RowSpool::readRow(int index) const
{
    if (read_[0].index == index)
        return read_[0];
    if (read_[1].index == index)
        return read_[1];
    return readNewRow(index);
}

RowSpool::ReadRow &RowSpool::readNewRow(int index) const
{
    const qint64 start = starts_[index];
    const qint64 end = index + 1 < starts_.size() ? starts_[index + 1] : written_;
    if (chunkStart_ < 0 || start < chunkStart_ || end > chunkStart_ + chunk_.size())
        load(start);
    ReadRow &row = read_[nextSlot_];
    nextSlot_ = 1 - nextSlot_;
    // The row's own copy of its bytes, so that its values can be read after the part of the
    // file at hand has moved on.
    row.bytes.resize(end - start);
    std::memcpy(row.bytes.data(), chunk_.constData() + (start - chunkStart_), size_t(end - start));
    const char *at = row.bytes.constData();
    const qint32 count = take<qint32>(at);
    row.starts.resize(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        row.starts[size_t(i)] = at - row.bytes.constData();
        skip(at);
    }
    row.values.resize(size_t(count));
    row.index = index;
    return row;
}

void RowSpool::readValue(ReadRow &row, int column) const
{
    const size_t at = size_t(column);
    const char *bytes = row.bytes.constData() + row.starts[at];
    row.starts[at] = ReadRow::NotRead;
    // What the row held there before, or what the other row at hand holds, is most often
    // the same value.
    QVariant &value = row.values[at];
    if (decodesTo(bytes, value))
        return;
    const ReadRow &other = read_[&row == &read_[0] ? 1 : 0];
    if (at < other.values.size() && decodesTo(bytes, other.values[at]))
        value = other.values[at];
    else
        value = decode(bytes);
}

const QVariant &RowSpool::decoded(ReadRow &row, int column) const
{
    if (row.starts[size_t(column)] != ReadRow::NotRead)
        readValue(row, column);
    return row.values[size_t(column)];
}

QVariantList RowSpool::row(int index) const
{
    ReadRow &row = readRow(index);
    QVariantList values;
    values.reserve(qsizetype(row.values.size()));
    for (int column = 0; column < int(row.values.size()); ++column)
        values << decoded(row, column);
    return values;
}

QVariant RowSpool::value(int index, int column) const
{
    ReadRow &row = readRow(index);
    if (column < 0 || size_t(column) >= row.values.size())
        return QVariant();
    return decoded(row, column);
}
