#pragma once

#include <QString>

// The name and civil-servant number line of one signer of a goods document, read from the
// employee the request names. The position printed beside them is the request's own text.
struct Signatory {
    QString name;
    QString nip;
};

class SignatoryLookup {
public:
    // An empty id, or one no employee has, gives "-" and "NIP. -"; otherwise the employee's
    // name ("-" when it was never entered) and "NIP. " with the number, nothing after it
    // when there is none.
    static Signatory find(const QString &employeeId);
};
