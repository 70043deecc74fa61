#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// An exact decimal amount, as the database keeps money: sums and signs without the
// rounding of binary floating point, so a total of many amounts never ends a rupiah
// off. Read from the decimal text the database driver gives ("-1234.50").
class DecimalAmount {
public:
    DecimalAmount() = default;

    // Digits with an optional sign and one "."; anything else is no amount.
    static std::optional<DecimalAmount> fromText(const QString &text);
    // fromText(text)'s plainText(), without making the amount where the text is plain but
    // for the zeros a column's scale adds ("12500.00", "-0.50"); none where fromText has none.
    static std::optional<QString> plainTextOf(const QString &text);
    // The shortest decimal text that reads back as value.
    static DecimalAmount fromDouble(double value);
    // A query field's amount: 0 for NULL; a number the driver gives (an integer, a double,
    // as it reads a numeric column not cast to text) or the digits of its decimal text.
    // Anything else fails, naming the field, so no document prints a wrong total silently.
    static DecimalAmount fromField(const QString &field, const QVariant &value);

    DecimalAmount &operator+=(const DecimalAmount &other);
    DecimalAmount &operator-=(const DecimalAmount &other);
    DecimalAmount negated() const;
    // The exact product with a rate given in percent: rate 7.5 is 7.5 % of this amount.
    DecimalAmount percent(const DecimalAmount &rate) const;
    // Rounded to decimals places, halves away from zero (-0.125 at 2 places is -0.13).
    DecimalAmount rounded(int decimals) const;
    bool isNegative() const { return negative_; }
    bool isZero() const { return digits_.count(u'0') == digits_.size(); }

    // Digits, a leading "-" when negative, "." before decimals that are not all zeros;
    // no grouping ("-1234.5", "0").
    QString plainText() const;
    // The magnitude rounded to decimals places, halves away from zero, as digits
    // without a point: 12.345 at 2 places is "1235".
    QString scaledDigits(int decimals) const;
    // The nearest whole amount, a half going to the even neighbour (2500.5 is 2500,
    // 2501.5 is 2502), as the bills round their totals.
    DecimalAmount wholeHalfToEven() const;

private:
    void normalise();

    bool negative_ = false;
    // The magnitude's digits, scale_ of them after the point.
    QString digits_ = QStringLiteral("0");
    int scale_ = 0;
};
