#pragma once

#include "text/Failure.h"

#include <QString>

// One job's document and printer, as every line about the job names them:
// "printer key K: DOCUMENT: ..." where the printer was read from the Printer key K of
// Setting.ini, "DOCUMENT: ..." where a person chose it.
struct PrintTarget {
    QString document;
    QString printerName;
    QString printerKey = {};

    // The line of a cause: what went wrong, or what a person must know.
    QString line(const QString &cause) const;
    Failure failure(const QString &cause) const { return Failure(line(cause)); }
    // A cause about the printer: `the printer "NAME" ` followed by what.
    Failure printerFailure(const QString &what) const { return failure(aboutPrinter(what)); }
    QString aboutPrinter(const QString &what) const;
};
