#pragma once

#include <QString>
#include <QVariantList>

// The patient block of an answer sheet: record number, name, birth date written
// "dd - MM - yyyy" by the database, the sex letter and the address, from the patient's
// first address row (by patient id, then address id, so a reprint shows the same one).
// A patient without an address row, or not enabled, gives no row.
struct PatientHeaderQuery {
    QString text;
    QVariantList values;

    static PatientHeaderQuery of(const QString &noCm);
};
