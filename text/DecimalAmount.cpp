/*
 * Does decimal arithmetic digit by digit on strings, as on paper. An amount is a sign, a magnitude
 * in digits_ and scale_, the number of those digits after the point: -12.50 is "1250" with scale
 * 2. Operations build new digits through the helpers and finish with normalise(), which restores
 * what the others rely on: at least one digit before the point, no spare leading zeros, and no
 * negative zero. Trailing decimal zeros may stay in digits_ and are left out when plainText()
 * writes the amount.
 */
#include "text/DecimalAmount.h"

#include "text/Failure.h"

#include <QList>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Both magnitudes with the same number of digits and places.
void align(QString &a, int scaleA, QString &b, int scaleB, int &scale)
{
    // scaleA and scaleB are copies, so the caller may pass the same variable as input and as
    // scale. 1.5 and 0.25 become "150" and "025" at scale 2.
    scale = std::max(scaleA, scaleB);
    a.append(QString(scale - scaleA, u'0'));
    b.append(QString(scale - scaleB, u'0'));
    // Measured after the zeros are appended, because only then do equal positions from the right
    // have equal weight.
    const qsizetype width = std::max(a.size(), b.size());
    a = a.rightJustified(width, u'0');
    b = b.rightJustified(width, u'0');
}

// Both texts must have the same length, as align() leaves them. The result is one digit longer
// when a carry is left: "99" and "01" give "100".
QString added(const QString &a, const QString &b)
{
    QString sum(a.size(), u'0');
    int carry = 0;
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        const int digit = a[i].digitValue() + b[i].digitValue() + carry;
        sum[i] = QChar(u'0' + digit % 10);
        carry = digit / 10;
    }
    return carry ? QStringLiteral("1") + sum : sum;
}

// a - b for a >= b.
QString subtracted(const QString &a, const QString &b)
{
    QString difference(a.size(), u'0');
    int borrow = 0;
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        // The digit lies between -10 and 9, so adding 10 and taking the remainder gives the
        // written digit: 2 - 5 is -3, written 7 with a borrow of 1. With a >= b no borrow is left
        // at the end.
        int digit = a[i].digitValue() - b[i].digitValue() - borrow;
        borrow = digit < 0;
        difference[i] = QChar(u'0' + (digit + 10) % 10);
    }
    return difference;
}

QString multiplied(const QString &a, const QString &b)
{
    // A product never has more digits than both factors together. Unused places stay as leading
    // zeros: "12" times "5" is "060".
    QList<int> product(a.size() + b.size(), 0);
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        for (qsizetype j = b.size() - 1; j >= 0; --j) {
            const qsizetype at = i + j + 1;
            const int digit = product[at] + a[i].digitValue() * b[j].digitValue();
            product[at] = digit % 10;
            // The cell to the left may pass 9 for a while; a later step reduces it when it becomes
            // the current cell.
            product[at - 1] += digit / 10;
        }
    }
    QString digits;
    for (const int digit : product)
        digits += QChar(u'0' + digit);
    return digits;
}

} // namespace

// Takes ".5" and "5." as amounts, but neither a lone sign or point nor an exponent.
std::optional<DecimalAmount> DecimalAmount::fromText(const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    DecimalAmount amount;
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
        amount.negative_ = trimmed[i++] == u'-';
    // The digits go straight into their place: a report reads an amount from every row.
    QString digits(trimmed.size() - i, Qt::Uninitialized);
    QChar *out = digits.data();
    qsizetype count = 0;
    int scale = 0;
    bool point = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c >= u'0' && c <= u'9') {
            out[count++] = c;
            // Adds 1 for each digit once the point has been seen: "-1234.50" gives the digits
            // "123450" and scale 2.
            scale += point;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    // The buffer was sized with room for a point and never initialised, so what lies past the
    // digits written must go.
    digits.truncate(count);
    amount.digits_ = std::move(digits);
    amount.scale_ = scale;
    amount.normalise();
    return amount;
}

// Scans the text once and cuts it where possible. Blanks around it, a "+", leading zeros or a
// missing whole part send it through fromText instead, so both ways give the same result.
std::optional<QString> DecimalAmount::plainTextOf(const QString &text)
{
    const auto isDigit = [&](qsizetype at) { return text[at] >= u'0' && text[at] <= u'9'; };
    const qsizetype size = text.size();
    const qsizetype wholeStart = size > 0 && text[0] == u'-' ? 1 : 0;
    qsizetype at = wholeStart;
    while (at < size && isDigit(at))
        ++at;
    const qsizetype wholeEnd = at;
    // A whole part of one "0" or without leading zeros, then at most a point and digits.
    bool plain = wholeEnd > wholeStart && (text[wholeStart] != u'0' || wholeEnd - wholeStart == 1);
    qsizetype end = wholeEnd;
    if (plain && at < size) {
        plain = text[at++] == u'.';
        const qsizetype decimalsStart = at;
        while (at < size && isDigit(at))
            ++at;
        plain = plain && at == size;
        end = size;
        // Steps back over trailing zeros; when no decimal is left the point goes too: "12500.00"
        // ends as "12500", "-0.50" as "-0.5".
        while (end > decimalsStart && text[end - 1] == u'0')
            --end;
        if (end == decimalsStart)
            end = wholeEnd;
    }
    if (!plain) {
        const std::optional<DecimalAmount> amount = fromText(text);
        return amount ? std::optional(amount->plainText()) : std::nullopt;
    }
    // Nothing is less than zero.
    if (wholeStart == 1 && end == wholeEnd && text[1] == u'0')
        return QStringLiteral("0");
    return end == size ? text : text.left(end);
}

DecimalAmount DecimalAmount::fromDouble(double value)
{
    // The 'f' format writes no exponent, which fromText would refuse. An infinite or undefined
    // value gives no digits and ends as 0, so fromField tests for it beforehand.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return fromText(text).value_or(DecimalAmount());
}

DecimalAmount DecimalAmount::fromField(const QString &field, const QVariant &value)
{
    if (value.isNull())
        return DecimalAmount();
    std::optional<DecimalAmount> amount;
    // Floating-point values skip toString(), which may write a large one with an exponent.
    const int type = value.metaType().id();
    if (type != QMetaType::Double && type != QMetaType::Float)
        amount = fromText(value.toString());
    else if (std::isfinite(value.toDouble()))
        amount = fromDouble(value.toDouble());
    if (!amount)
        throw Failure(QStringLiteral("the field %1 is no amount: \"%2\"").arg(field, value.toString()));
    return *amount;
}

DecimalAmount &DecimalAmount::operator+=(const DecimalAmount &other)
{
    // Copies, because align() pads both texts and other may be this very object.
    QString a = digits_;
    QString b = other.digits_;
    align(a, scale_, b, other.scale_, scale_);
    if (negative_ == other.negative_) {
        // Comparing the texts compares the numbers, since align() made them equally long.
        digits_ = added(a, b);
    } else if (a >= b) {
        digits_ = subtracted(a, b);
    } else {
        // The larger magnitude is other's, so its sign wins: 1 plus -2.5 is "25" less "10", giving
        // -1.5.
        digits_ = subtracted(b, a);
        negative_ = other.negative_;
    }
    normalise();
    return *this;
}

DecimalAmount &DecimalAmount::operator-=(const DecimalAmount &other)
{
    return *this += other.negated();
}

DecimalAmount DecimalAmount::percent(const DecimalAmount &rate) const
{
    DecimalAmount product;
    product.negative_ = negative_ != rate.negative_;
    product.digits_ = multiplied(digits_, rate.digits_);
    // The two extra places divide by a hundred: 200.00 at 7.5 is 20000 times 75 = 1500000 with
    // scale 5, which is 15.
    product.scale_ = scale_ + rate.scale_ + 2;
    product.normalise();
    return product;
}

DecimalAmount DecimalAmount::rounded(int decimals) const
{
    // No more places than that: already the amount rounded, as a total adds each row's.
    if (scale_ <= decimals)
        return *this;
    DecimalAmount amount = *this;
    amount.digits_ = scaledDigits(decimals);
    amount.scale_ = decimals;
    // Brings back the zeros before the decimals and drops the sign of an amount rounded to zero,
    // such as -0.004 at 2 places.
    amount.normalise();
    return amount;
}

DecimalAmount DecimalAmount::negated() const
{
    DecimalAmount amount = *this;
    amount.negative_ = !negative_;
    // Keeps a zero without a sign after the flip.
    amount.normalise();
    return amount;
}

QString DecimalAmount::plainText() const
{
    QString whole = digits_.left(digits_.size() - scale_);
    QString decimals = digits_.right(scale_);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    QString text = negative_ ? QStringLiteral("-") : QString();
    text += whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!decimals.isEmpty())
        text += u'.' + decimals;
    return text;
}

QString DecimalAmount::scaledDigits(int decimals) const
{
    if (scale_ <= decimals)
        return digits_ + QString(decimals - scale_, u'0');
    QString kept = digits_.left(digits_.size() - (scale_ - decimals));
    if (kept.isEmpty())
        kept = QStringLiteral("0");
    // The first dropped digit decides alone, because a half always goes up in magnitude. For
    // 12.345 at 2 places that is the 5 after "1234".
    const bool up = digits_[digits_.size() - (scale_ - decimals)] >= u'5';
    if (up)
        kept = added(kept, QString(kept.size() - 1, u'0') + u'1');
    while (kept.size() > 1 && kept.startsWith(u'0'))
        kept.remove(0, 1);
    return kept;
}

DecimalAmount DecimalAmount::wholeHalfToEven() const
{
    DecimalAmount whole = *this;
    // Never empty, as normalise() keeps a digit before the point; back() below needs that.
    whole.digits_ = digits_.left(digits_.size() - scale_);
    whole.scale_ = 0;
    const QString fraction = digits_.right(scale_);
    const QChar first = fraction.isEmpty() ? u'0' : fraction[0];
    // A leading 5 is more than a half as soon as a digit after it is not 0: 2500.51 goes up to
    // 2501, while 2500.50 is an exact half and stays at the even 2500.
    const bool aboveHalf = first > u'5' || (first == u'5' && fraction.mid(1).count(u'0') != fraction.size() - 1);
    const bool half = first == u'5' && !aboveHalf;
    const bool odd = whole.digits_.back().digitValue() % 2 == 1;
    if (aboveHalf || (half && odd))
        whole.digits_ = added(whole.digits_, QString(whole.digits_.size() - 1, u'0') + u'1');
    whole.normalise();
    return whole;
}

void DecimalAmount::normalise()
{
    // The whole part keeps at least one digit, so a magnitude below one reads "0.x".
    qsizetype zeros = 0;
    while (digits_.size() - zeros > scale_ + 1 && digits_.at(zeros) == u'0')
        ++zeros;
    if (zeros > 0)
        digits_.remove(0, zeros);
    // Pads a magnitude below one: ".5" arrives as "5" with scale 1 and becomes "05".
    if (digits_.size() <= scale_)
        digits_ = digits_.rightJustified(scale_ + 1, u'0');
    if (digits_.count(u'0') == digits_.size())
        negative_ = false;
}
