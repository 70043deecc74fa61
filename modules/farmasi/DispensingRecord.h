#pragma once

#include <QString>
#include <QVariantList>

// The lines of one dispensing record as the counter's receipts list them: a prescription's
// medicine lines, a chronic-medicine prescription's lines, or an over-the-counter sale's
// detail lines, one row per line in item-number order, every row carrying the record's
// header. Amounts and quantities come as decimal text, so they print to the rupiah.
struct DispensingRecord {
    enum class Kind { Prescription, Chronic, Sale };

    // A key that begins with exactly "NonLayanan" names a sale by the rest of the key;
    // any other key, whatever its letter case, names a prescription.
    static DispensingRecord byKey(const QString &strNores);
    static DispensingRecord chronic(const QString &strNores);

    // The room and bed of a registration's latest visit to a room: "<room> / No. <bed>",
    // the visit's own bed; no row when no visit had a room.
    static QString roomAndBedQuery();

    // One row, `dibatalkan`: whether the sale was cancelled, or a line of the prescription is
    // on a cancelled bill; bound with the same values as sql.
    QString cancelledSql() const;

    Kind kind = Kind::Prescription;
    QString sql;
    QVariantList values;
};
