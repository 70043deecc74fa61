#pragma once

#include <QByteArray>
#include <QList>
#include <QTemporaryFile>
#include <QVariantList>

// Rows kept in a temporary file rather than in memory, for a report of many rows: only
// where each row begins is held, with the part of the file last read and the rows last
// asked for, so that reading the rows in order, and a row again and again, stays quick.
class RowSpool {
public:
    RowSpool();
    // Whether the file could be made; a spool that could not be is never written to.
    bool isOpen() const { return open_; }
    void append(const QVariantList &row);
    // Writes what is still buffered; call once before reading.
    bool finish();

    int rowCount() const { return int(starts_.size()); }
    const QVariantList &row(int index) const;

private:
    void load(qint64 from) const;

    mutable QTemporaryFile file_;
    bool open_ = false;
    bool failed_ = false;
    QList<qint64> starts_;
    qint64 written_ = 0;
    QByteArray pending_;
    // The part of the file read last, from chunkStart_.
    mutable QByteArray chunk_;
    mutable qint64 chunkStart_ = -1;
    // The two rows decoded last, so that a row and the one before it are both at hand.
    mutable int decodedIndex_[2] = {-1, -1};
    mutable QVariantList decoded_[2];
    mutable int nextSlot_ = 0;
};
