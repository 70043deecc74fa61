#pragma once

#include "text/DecimalAmount.h"

#include <QString>

// Number patterns in the style the documents use ("##,##0.00", "#,##0", "0", "00"):
// "0" is a required digit, "#" an optional one, "," before the decimal point asks for
// grouped thousands and "." marks the decimals. Characters outside the digit run are
// printed as they stand. The marks printed come from RegionalFormat.
class NumberFormat {
public:
    static QString apply(double value, const QString &pattern);
    // Exact: an amount read from the database prints the digits it holds.
    static QString apply(const DecimalAmount &value, const QString &pattern);
    // How many decimals the pattern prints at most ("##,##0.00" and "#,##0.##" 2, "#,##0" 0).
    static int decimals(const QString &pattern);
};
