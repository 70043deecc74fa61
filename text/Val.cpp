/*
 * Val marks out the longest numeric prefix by index and converts only that part, while the two
 * WholeNumber functions round a double and raise a Failure when the result leaves their range. Val
 * itself does not raise one for bad text, so a caller that needs an integer passes its result on
 * to them, where an infinity is refused.
 */
#include "text/Val.h"

#include "text/Failure.h"

#include <cmath>

namespace {

QString withoutBlanks(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            kept.append(c);
    }
    return kept;
}

int digitOf(QChar c)
{
    // toLatin1 gives 0 for a character outside Latin-1, which matches no range below and ends as
    // -1.
    const char latin = c.toLatin1();
    if (latin >= '0' && latin <= '9')
        return latin - '0';
    if (latin >= 'a' && latin <= 'f')
        return latin - 'a' + 10;
    if (latin >= 'A' && latin <= 'F')
        return latin - 'A' + 10;
    return -1;
}

double wholeNumberInBase(const QString &digits, int base)
{
    double value = 0;
    for (const QChar c : digits) {
        const int digit = digitOf(c);
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    return value;
}

// Returns the index just past the ASCII digits, or from itself when there are none.
qsizetype digitRun(const QString &text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('9'))
        ++end;
    return end;
}

} // namespace

double Val(const QString &text)
{
    const QString number = withoutBlanks(text);
    if (number.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return wholeNumberInBase(number.mid(2), 16);
    if (number.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return wholeNumberInBase(number.mid(2), 8);

    qsizetype end = 0;
    if (end < number.size() && (number.at(end) == QLatin1Char('+') || number.at(end) == QLatin1Char('-')))
        ++end;
    end = digitRun(number, end);
    // Digits may be missing on either side of the point; a lone "." is still kept in read, fails
    // to convert and gives 0.
    if (end < number.size() && number.at(end) == QLatin1Char('.'))
        end = digitRun(number, end + 1);
    QString read = number.left(end);

    if (end < number.size() && QStringLiteral("eEdD").contains(number.at(end))) {
        qsizetype exponentEnd = end + 1;
        if (exponentEnd < number.size()
            && (number.at(exponentEnd) == QLatin1Char('+') || number.at(exponentEnd) == QLatin1Char('-')))
            ++exponentEnd;
        const qsizetype digitsEnd = digitRun(number, exponentEnd);
        // For "12D+3x", end is 2 and digitsEnd is 5, so mid(3, 2) takes "+3" and read becomes
        // "12e+3". Without exponent digits the letter is dropped.
        if (digitsEnd > exponentEnd)
            read += QLatin1Char('e') + number.mid(end + 1, digitsEnd - end - 1);
    }

    // A number past the range of a double reads as an infinity, which no whole number
    // holds: the conversion reports it as a failure, but it is no text without a number.
    bool ok = false;
    const double value = read.toDouble(&ok);
    return ok || std::isinf(value) ? value : 0;
}

qint16 WholeNumber16(double value)
{
    const double whole = std::nearbyint(value);
    // The range is tested after rounding: 32767.4 passes as 32767, 32767.5 becomes 32768 and
    // raises. The negated form also catches NaN, for which both comparisons are false.
    if (!(whole >= -32768 && whole <= 32767))
        throw Failure(QStringLiteral("%1 does not fit a 16-bit whole number").arg(value), Failure::Overflow);
    return static_cast<qint16>(whole);
}

qint32 WholeNumber32(double value)
{
    const double whole = std::nearbyint(value);
    // Both limits are exact as doubles, so the cast below stays in range.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0))
        throw Failure(QStringLiteral("%1 does not fit a 32-bit whole number").arg(QString::number(value, 'g', 15)),
                      Failure::Overflow);
    return static_cast<qint32>(whole);
}
