#include "text/LeadingNumber.h"

#include <cmath>

namespace {

QString withoutBlanks(const QString &value)
{
    QString text;
    for (const QChar c : value) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            text += c;
    }
    return text;
}

double radixNumber(const QString &digits, int radix)
{
    double number = 0;
    for (const QChar c : digits) {
        const int digit = c.isDigit() ? c.digitValue() : c.toUpper().unicode() - u'A' + 10;
        // A digit too large for the radix ends the number as a letter past F does: "&O178" gives 1
        // * 8 + 7 = 15.
        if (!(c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F')) || digit >= radix)
            break;
        number = number * radix + digit;
    }
    return number;
}

} // namespace

double LeadingNumber(const QString &value)
{
    const QString text = withoutBlanks(value);
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return radixNumber(text.mid(2), 16);
    if (text.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return radixNumber(text.mid(2), 8);

    qsizetype i = 0;
    QString number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number += text[i++];
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        if (text[i].isDigit() && text[i].unicode() < 128) {
            digits = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number += text[i];
    }
    // Empty text, a lone sign and a lone point all end here.
    if (!digits)
        return 0;
    if (i < text.size() && (text[i].toUpper() == u'E' || text[i].toUpper() == u'D')) {
        QString exponent;
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            exponent += text[j++];
        while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128)
            exponent += text[j++];
        if (exponent.size() > 0 && exponent.back().isDigit())
            number += u'e' + exponent;
    }
    return number.toDouble();
}
