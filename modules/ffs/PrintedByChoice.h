#pragma once

#include <QString>

// A printed-by value that carries a choice of signer: "name~choice", anything after a
// second "~" ignored.
struct PrintedByChoice {
    QString name;
    QString choice;

    // A value without "~" raises a Failure.
    static PrintedByChoice of(const QString &printedBy);

    // The choice read as a number; one that is no number raises a Failure.
    double number() const;
};
