/*
 * Prints numbers by a text pattern in three steps: the pattern is parsed into its parts, the
 * amount is rounded to a string of digits without a point, and that string is split, trimmed,
 * padded and grouped. A double first becomes a decimal amount, so both kinds of value share one
 * path.
 */
#include "printing/engine/NumberFormat.h"

#include "printing/engine/RegionalFormat.h"

#include <cmath>

namespace {

bool isPlaceholder(QChar c)
{
    return c == '0' || c == '#';
}

struct Pattern {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    bool grouped = false;
    int maxDecimals = 0;
    int minDecimals = 0;
};

// Splits the text at its first and last placeholder: "Rp #,##0.0#" gives the prefix "Rp ",
// grouping, one required integer digit, one required decimal and two at most. A text without
// placeholders becomes all prefix.
Pattern parse(const QString &text)
{
    Pattern pattern;
    int first = 0;
    while (first < text.size() && !isPlaceholder(text[first]) && text[first] != '.')
        ++first;
    int last = text.size() - 1;
    while (last >= first && !isPlaceholder(text[last]))
        --last;
    pattern.prefix = text.left(first);
    pattern.suffix = text.mid(last + 1);
    bool inDecimals = false;
    for (int i = first; i <= last; ++i) {
        const QChar c = text[i];
        if (c == '.') {
            inDecimals = true;
        } else if (!inDecimals) {
            if (c == '0')
                ++pattern.minIntegerDigits;
            else if (c == ',')
                pattern.grouped = true;
        } else if (isPlaceholder(c)) {
            ++pattern.maxDecimals;
            // Trailing decimals are trimmed only down to the last required digit, so
            // ".#0" keeps two decimals.
            if (c == '0')
                pattern.minDecimals = pattern.maxDecimals;
        }
    }
    return pattern;
}

QString grouped(const QString &digits)
{
    QString out;
    const QChar mark = RegionalFormat::groupSeparator();
    for (int i = 0; i < digits.size(); ++i) {
        // Counts from the right end: in "1234567" a mark goes in where 6 and 3 digits remain,
        // giving 1, 234 and 567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += mark;
        out += digits[i];
    }
    return out;
}

} // namespace

namespace {

// digits: the magnitude already rounded to the pattern's decimals, without a point.
QString formatted(const Pattern &pattern, bool negative, QString digits)
{
    // Pads so that a digit is left before the point: "5" with two decimals becomes "005", split
    // into "0" and "05".
    while (digits.size() <= pattern.maxDecimals && pattern.maxDecimals > 0)
        digits.prepend('0');
    QString integerPart = digits.left(digits.size() - pattern.maxDecimals);
    QString decimals = digits.right(pattern.maxDecimals);
    while (decimals.size() > pattern.minDecimals && decimals.endsWith('0'))
        decimals.chop(1);

    while (integerPart.size() > 1 && integerPart.startsWith('0'))
        integerPart.remove(0, 1);
    // With "#.##" a half prints without its leading zero, but a plain zero keeps it, as no
    // decimals are left to show.
    if (integerPart == "0" && pattern.minIntegerDigits == 0 && !decimals.isEmpty())
        integerPart.clear();
    while (integerPart.size() < pattern.minIntegerDigits)
        integerPart.prepend('0');
    // Grouping follows the padding, so required zeros are grouped too: 5 under "0,000" has the
    // digits 0005 and a mark after the first.
    if (pattern.grouped)
        integerPart = grouped(integerPart);

    QString out = pattern.prefix;
    if (negative)
        out += '-';
    out += integerPart;
    if (!decimals.isEmpty())
        out += RegionalFormat::decimalSeparator() + decimals;
    out += pattern.suffix;
    return out;
}

} // namespace

QString NumberFormat::apply(double value, const QString &patternText)
{
    // Infinity and NaN have no decimal digits to lay out, so they skip the pattern.
    if (!std::isfinite(value))
        return QString::number(value);
    // Rounded as the decimal the double was read from (its shortest text): 2.675, held as
    // 2.67499..., rounds up as the database's numeric would, and no factor added to the
    // digits moves a large amount by a cent.
    return apply(DecimalAmount::fromDouble(value), patternText);
}

QString NumberFormat::apply(const DecimalAmount &value, const QString &patternText)
{
    const Pattern pattern = parse(patternText);
    const QString digits = value.scaledDigits(pattern.maxDecimals);
    // An amount that rounds to zero loses its sign: -0.004 with two decimals prints as zero
    // without a minus.
    return formatted(pattern, value.isNegative() && digits.count(u'0') != digits.size(), digits);
}

int NumberFormat::decimals(const QString &pattern)
{
    return parse(pattern).maxDecimals;
}
