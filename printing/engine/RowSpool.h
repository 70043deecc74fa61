#pragma once

#include <QByteArray>
#include <QList>
#include <QTemporaryFile>
#include <QVariantList>

#include <vector>

// Rows kept in a temporary file rather than in memory, for a report of many rows: only
// where each row begins is held, with the part of the file last read and the rows last
// asked for, so that reading the rows in order, and a row again and again, stays quick.
class RowSpool {
public:
    RowSpool();
    // Whether the file could be made; a spool that could not be is never written to.
    bool isOpen() const { return open_; }
    // Appends a row of count values, each written as it is read: valueAt(i) gives the i-th.
    template <typename ValueAt>
    void append(int count, ValueAt &&valueAt)
    {
        beginRow(count);
        for (int i = 0; i < count; ++i)
            write(valueAt(i));
        endRow();
    }
    // Writes what is still buffered; call once before reading.
    bool finish();

    int rowCount() const { return int(starts_.size()); }
    QVariantList row(int index) const;
    // One value of a row; only the values asked for are read back. An invalid value past
    // the row's end.
    QVariant value(int index, int column) const;

private:
    // A row read back: its bytes, where each of its values not yet decoded begins in them
    // (NotRead once it is), and its values. A value not yet decoded holds one of a row read
    // before into the same place.
    struct ReadRow {
        static constexpr qsizetype NotRead = -1;
        int index = -1;
        QByteArray bytes;
        std::vector<qsizetype> starts;
        std::vector<QVariant> values;
    };

    void beginRow(int count);
    void write(const QVariant &value);
    void endRow();
    void load(qint64 from) const;
    ReadRow &readRow(int index) const;
    // Reads a row that is not at hand into the place of the one read before the last.
    ReadRow &readNewRow(int index) const;
    const QVariant &decoded(ReadRow &row, int column) const;
    // Decodes the column's value into the row, shared with the value of the other row at
    // hand where it is the same.
    void readValue(ReadRow &row, int column) const;

    mutable QTemporaryFile file_;
    bool open_ = false;
    bool failed_ = false;
    QList<qint64> starts_;
    qint64 written_ = 0;
    QByteArray pending_;
    qsizetype pendingUsed_ = 0;
    // The part of the file read last, from chunkStart_.
    mutable QByteArray chunk_;
    mutable qint64 chunkStart_ = -1;
    // The two rows read last, so that a row and the one before it are both at hand. A row
    // gives most of the values of the row before again (a visit's patient, room and date
    // over its service lines), which are then shared rather than made again.
    mutable ReadRow read_[2];
    mutable int nextSlot_ = 0;
};
