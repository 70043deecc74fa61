#pragma once

#include "text/DecimalAmount.h"

#include <QString>
#include <QVariant>

// The text a field prints for a value: NULL gives the null text; dates and numbers
// take the field's display pattern (NumberFormat, DateFormat) when it has one; a text
// that reads as a number or an ISO date is formatted as one, since the database hands
// some numeric and date expressions over as text.
class ValueFormat {
public:
    static QString display(const QVariant &value, const QString &pattern, const QString &nullText = QString());
    // Whether two values are the same value of the same type, so that they print alike in
    // any pattern. False where that is not cheap to tell (a type other than a text, an
    // integer, a double or a moment).
    static bool identical(const QVariant &a, const QVariant &b);
    // The value as a number (0 for NULL or text that is not a number), as summaries
    // and section events read amounts.
    static double number(const QVariant &value);
    // The same value as an exact amount, as summaries add it up.
    static DecimalAmount amount(const QVariant &value);
};
