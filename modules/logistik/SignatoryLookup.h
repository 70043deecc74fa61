#pragma once

#include <QString>
#include <QVariantList>

class Recordset;

// The name and civil-servant number line of one signer of a goods document, read from the
// employee the request names. The position printed beside them is the request's own text.
struct Signatory {
    QString name;
    QString nip;
};

class SignatoryLookup {
public:
    // The query routine of the slot a document reads its signer into.
    using Routine = void (*)(const QString &sql, const QVariantList &values);

    // An empty id, or one no employee has, gives "-" and "NIP. -"; otherwise the employee's
    // name ("-" when it was never entered) and "NIP. " with the number, nothing after it
    // when there is none.
    static Signatory find(const QString &employeeId, Routine open, const Recordset &slot);
};
