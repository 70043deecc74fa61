/*
 * Encodes text as a Code 128 symbol and prepares numbers as the text to encode. The text becomes a
 * list of symbol values framed by start, check and stop, and each value is then looked up in the
 * pattern table and its widths appended. The number functions stand apart from this path: a caller
 * runs them first and passes their result on as text, after checking for the empty text that
 * symbolValues refuses.
 */
#include "printing/engine/Code128.h"

#include "text/Failure.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

// The symbol characters of the standard, by value.
constexpr std::array<const char *, 107> Patterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

constexpr int CheckModulus = 103;

} // namespace

QString Code128::pattern(int value)
{
    // The table's index is the symbol value itself, so its order must not change.
    if (value < 0 || value >= int(Patterns.size()))
        throw Failure(QStringLiteral("Code 128 has no symbol character %1").arg(value), Failure::InvalidArgument);
    return QString::fromLatin1(Patterns[value]);
}

QList<int> Code128::symbolValues(const QString &text)
{
    if (text.isEmpty())
        throw Failure(QStringLiteral("a Code 128 symbol needs a text"), Failure::InvalidArgument);
    QList<int> values{StartB};
    int sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text.at(i).unicode();
        if (code < u' ' || code > u'~')
            throw Failure(QStringLiteral("\"%1\" is outside Code 128 set B").arg(text.at(i)), Failure::InvalidArgument);
        const int value = code - 32;
        values << value;
        // Positions count from 1 at the first character after the start code, which itself enters
        // the sum once, unweighted, below.
        sum += int(i + 1) * value;
    }
    // For "A1" the values are 33 and 17, the sum is 1 × 33 + 2 × 17 = 67, and (104 + 67) mod 103 =
    // 68. The whole symbol is 104, 33, 17, 68, 106.
    values << (StartB + sum) % CheckModulus << Stop;
    return values;
}

QString Code128::widths(const QString &text)
{
    QString symbol;
    for (int value : symbolValues(text))
        symbol += pattern(value);
    return symbol;
}

QString Code128::textOfNumber(double value)
{
    // Infinity and NaN are ruled out before the conversion to qint64, which is undefined for them.
    // From 1e15 on a whole number takes the general format as well, so 1e15 gives "1E+15".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15).toUpper();
}

QString Code128::textOfRecordNumber(const QString &number)
{
    const QString text = number.trimmed();
    static const QRegularExpression wholeNumber(QStringLiteral("^([+-]?)0*(\\d+)$"));
    if (const QRegularExpressionMatch whole = wholeNumber.match(text); whole.hasMatch()) {
        constexpr qsizetype DigitsOfAValue = 15;
        const QString digits = whole.captured(2);
        // A double cannot hold every whole number of this length exactly, so the digits are copied
        // from the text instead. A minus is kept and a plus dropped, as the numeric path does.
        if (digits.size() > DigitsOfAValue)
            return (whole.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString()) + digits;
    }
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber ? textOfNumber(value) : QString();
}
