#include "text/AmountInWords.h"

#include "text/Operator.h"

#include <QStringList>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// Zero has no word in the readings below; nothing to pay still says so in words.
const QString ZeroInWords = QStringLiteral("NOL RUPIAH");

// Index 1 is the word of a one that is read on its own; elsewhere one reads "SE".
const QStringList UnitWords = {
    QString(),           QStringLiteral("SATU "), QStringLiteral("DUA "),     QStringLiteral("TIGA "),
    QStringLiteral("EMPAT "), QStringLiteral("LIMA "), QStringLiteral("ENAM "), QStringLiteral("TUJUH "),
    QStringLiteral("DELAPAN "), QStringLiteral("SEMBILAN "),
};
const QString Se = QStringLiteral("SE");

QString unitWord(int digit, bool oneAsSe)
{
    return digit == 1 && oneAsSe ? Se : UnitWords.at(digit);
}

// One thousands-group, below 1000; only the last group of an amount can hold a fraction.
QString groupInWords(double value, bool oneAsSatu)
{
    QString words;
    const int hundreds = int(value / 100);
    if (hundreds > 0) {
        words += unitWord(hundreds, true) + QStringLiteral("RATUS ");
        value -= hundreds * 100;
    }
    const int tens = int(value / 10);
    if (tens == 1) {
        const double rest = value - 10;
        if (rest >= 1)
            return words + unitWord(int(std::nearbyint(rest)), true) + QStringLiteral("BELAS ");
        return words + Se + QStringLiteral("PULUH ");
    }
    if (tens > 1) {
        words += UnitWords.at(tens) + QStringLiteral("PULUH ");
        value -= tens * 10;
    }
    return words + unitWord(int(std::nearbyint(value)), !oneAsSatu);
}

struct Scale {
    double unit;
    const char *word;
};
const Scale Scales[] = {{1e12, "TRILYUN "}, {1e9, "MILYAR "}, {1e6, "JUTA "}, {1e3, "RIBU "}};

} // namespace

QString AmountInWords(double amount)
{
    if (amount < 0)
        return QString();
    if (amount == 0)
        return ZeroInWords;
    if (amount >= 1e15)
        return QStringLiteral("NILAI TERLALU BESAR");
    // A fraction that rounds the last unit up to ten has no unit word of its own; the
    // amount reads as the whole number it rounds to.
    if (std::nearbyint(std::fmod(amount, 10)) == 10)
        return AmountInWords(std::nearbyint(amount));

    // Below 2000 a thousand is "SERIBU"; from 2000 on a group of one reads "SATU".
    const bool below2000 = amount < 2000;
    QString words;
    double rest = amount;
    for (const Scale &scale : Scales) {
        const double group = std::floor(rest / scale.unit);
        if (group > 0) {
            words += groupInWords(group, !below2000) + QLatin1String(scale.word);
            rest -= group * scale.unit;
        }
    }
    return words + groupInWords(rest, true) + QStringLiteral(" RUPIAH");
}

namespace {

const QStringList DigitWords = {
    QStringLiteral("nol "),  QStringLiteral("satu "),  QStringLiteral("dua "),     QStringLiteral("tiga "),
    QStringLiteral("empat "), QStringLiteral("lima "), QStringLiteral("enam "),    QStringLiteral("tujuh "),
    QStringLiteral("delapan "), QStringLiteral("sembilan "),
};
const QString TooLong = QStringLiteral("(maksimal 15 digit)");

// The words of a digit string read by the place of each digit, counted from the right
// (units are place 1); a group of three zeros writes no scale word.
QString digitsInWords(const QString &digits)
{
    QString words;
    int groupSum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        int digit = digits.at(i).digitValue();
        qsizetype place = digits.size() - i;
        groupSum += digit;
        if (digit == 1 && place % 3 == 2) {
            // A ten and the digit after it are read as one word.
            const int next = digits.at(++i).digitValue();
            --place;
            digit = next;
            if (next == 0)
                words += QStringLiteral("sepuluh ");
            else if (next == 1)
                words += QStringLiteral("sebelas ");
            else
                words += DigitWords.at(next) + QStringLiteral("belas ");
        } else {
            if (digit == 1 && place == 4)
                words += i == 0 ? QStringLiteral("se") : QStringLiteral("satu ");
            else if (digit == 1)
                words += place % 3 == 1 ? QStringLiteral("satu ") : QStringLiteral("se");
            else if (digit > 1)
                words += DigitWords.at(digit);
            if (digit > 0 && place % 3 == 2)
                words += QStringLiteral("puluh ");
            else if (digit > 0 && place % 3 == 0)
                words += QStringLiteral("ratus ");
        }
        if (groupSum > 0 && place > 1 && place % 3 == 1) {
            static const QStringList ScaleWords = {QStringLiteral("ribu "), QStringLiteral("juta "),
                                                   QStringLiteral("milyar "), QStringLiteral("trilyun ")};
            words += ScaleWords.at(place / 3 - 1);
            groupSum = 0;
        }
    }
    return words;
}

// The amount head.tail rounded to two decimals, halves to even, as {head, two digits};
// a carry out of the decimals goes into the head.
std::pair<QString, QString> roundedToCents(QString head, const QString &tail)
{
    QString cents = tail.left(2);
    const QString dropped = tail.mid(2);
    const QChar first = dropped.at(0);
    const bool exactHalf = first == u'5' && dropped.count(u'0') == dropped.size() - 1;
    const bool up = first > u'5' || (first == u'5' && (!exactHalf || cents.at(1).digitValue() % 2 == 1));
    if (!up)
        return {head, cents};

    QString digits = head + cents;
    qsizetype i = digits.size() - 1;
    while (i >= 0 && digits.at(i) == u'9')
        digits[i--] = u'0';
    if (i >= 0)
        digits[i] = QChar(u'0' + digits.at(i).digitValue() + 1);
    else
        digits.prepend(u'1');
    return {digits.left(digits.size() - 2), digits.right(2)};
}

// The whole part before decimals: below one rupiah it is "nol ", so the words do not
// begin with "koma".
QString wholeInWords(const QString &digits)
{
    return digits.count(u'0') == digits.size() ? DigitWords.at(0) : digitsInWords(digits);
}

std::optional<QString> decimalAmountInWords(const QString &head, const QString &tail, bool asNumber)
{
    // A second decimal point makes the tail no number.
    if (tail.contains(u','))
        return std::nullopt;
    if (!asNumber) {
        QString words = wholeInWords(head) + QStringLiteral("koma ");
        for (const QChar digit : tail)
            words += DigitWords.at(digit.digitValue());
        return words;
    }
    QString wholeDigits = head;
    QString cents = tail;
    if (tail.toULongLong() > 99)
        std::tie(wholeDigits, cents) = roundedToCents(head, tail);
    // A tail of one digit is tenths: ".5" is fifty sen, as the figures print it.
    if (cents.size() == 1)
        cents.append(u'0');
    // An empty tail ("1000.") has no decimals to read, like ".00".
    if (cents.toULongLong() == 0)
        return digitsInWords(wholeDigits) + u' ' + digitsInWords(cents);
    return wholeInWords(wholeDigits) + QStringLiteral(" koma ") + digitsInWords(cents);
}

} // namespace

QString AmountTextInWords(const QString &amountText, const QString &decimalsMode)
{
    QString text = amountText;
    text.remove(u',').replace(u'.', u',');
    for (const QChar c : text) {
        if (!(c >= u'0' && c <= u'9') && c != u',') {
            Operator::current().message({QStringLiteral("Harus karakter angka!"),
                                         QStringLiteral("Karakter Tidak Valid"), Operator::Icon::Critical,
                                         Operator::Buttons::Ok});
            return QString();
        }
    }
    if (text.isEmpty())
        return QString();
    if (text.size() > 15)
        return TooLong;

    const qsizetype point = text.indexOf(u',');
    std::optional<QString> words;
    if (point < 0)
        words = digitsInWords(text);
    else
        words = decimalAmountInWords(text.left(point), text.mid(point + 1), !decimalsMode.isEmpty());
    if (!words)
        return TooLong;
    if (text.count(u'0') + text.count(u',') == text.size())
        return ZeroInWords;
    return (*words + QStringLiteral(" rupiah")).toUpper();
}
