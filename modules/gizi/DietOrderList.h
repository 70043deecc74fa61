#pragma once

#include <QString>
#include <QStringList>

// The diet orders (orderpelayanan_t.norec) the nutrition unit's web application asks meal
// labels for, sent in one value: a separator character, then the record numbers joined by
// ",", each perhaps quoted.
class DietOrderList {
public:
    // Reads the list by ListElements, leaving out empty elements. A list with no record
    // number left raises a Failure naming the list, so nothing prints.
    static DietOrderList fromNoregistrasi(const QString &Noregistrasi);

    // "column IN (?, …)" with one marker per record number.
    QString condition(const QString &column) const;
    // The record numbers, in the order of the condition's markers.
    const QStringList &recordNumbers() const { return recordNumbers_; }

private:
    QStringList recordNumbers_;
};
