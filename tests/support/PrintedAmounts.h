#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <string>

// Amounts read back from printed documents ("-1.050.000,50") and from the database's numeric
// text, in cents, exactly, so two documents or a document and the database compare to the cent.
namespace PrintedAmounts {

using Cents = qint64;

// An amount as printed in cents.
inline Cents centsOf(const QString &amount)
{
    QString digits = amount;
    digits.remove(u'.').remove(u',');
    return digits.toLongLong();
}

// The database's numeric ("9876543210.50", of two decimals at most), in cents.
inline Cents centsOf(const QVariant &numeric)
{
    const QStringList parts = numeric.toString().split(u'.');
    const QString cents = parts.value(1).leftJustified(2, u'0');
    const Cents whole = parts.value(0).toLongLong() * 100;
    return parts.value(0).startsWith(u'-') ? whole - cents.toLongLong() : whole + cents.toLongLong();
}

// The amounts a printed line holds, in order (counts and dates are none).
inline const QRegularExpression &amountPattern()
{
    static const QRegularExpression amount(QStringLiteral("-?\\d[\\d.]*,\\d\\d(?!\\d)"));
    return amount;
}

inline QList<Cents> amountsOf(const QString &line)
{
    QList<Cents> amounts;
    for (const QRegularExpressionMatch &match : amountPattern().globalMatch(line))
        amounts << centsOf(match.captured());
    return amounts;
}

inline std::string rupiah(Cents cents)
{
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(qAbs(cents) / 100)
        .arg(qAbs(cents % 100), 2, 10, QChar(u'0'))
        .toStdString();
}

// The lines' amounts added column by column.
inline QList<Cents> columnSums(const QStringList &lines)
{
    QList<Cents> sums;
    for (const QString &line : lines) {
        const QList<Cents> amounts = amountsOf(line);
        sums.resize(std::max(sums.size(), amounts.size()));
        for (qsizetype i = 0; i < amounts.size(); ++i)
            sums[i] += amounts[i];
    }
    return sums;
}

// The amounts of each line that prints some, keyed by the line with its amounts left out
// (and its place among lines alike), so two printings of a document compare row by row.
inline QMap<QString, QList<Cents>> figuresOf(const QStringList &lines)
{
    QMap<QString, QList<Cents>> figures;
    QMap<QString, int> seen;
    for (const QString &line : lines) {
        const QList<Cents> amounts = amountsOf(line);
        if (amounts.isEmpty())
            continue;
        const QString row = QString(line).replace(amountPattern(), QStringLiteral("…"));
        figures.insert(QStringLiteral("%1 (%2)").arg(row).arg(++seen[row]), amounts);
    }
    return figures;
}

// The rows whose figures differ between two printings of one document, each named with
// both figures; none when they print the same amounts.
inline QStringList differingRows(const QStringList &one, const QStringList &other)
{
    const QMap<QString, QList<Cents>> a = figuresOf(one);
    const QMap<QString, QList<Cents>> b = figuresOf(other);
    QStringList rows = a.keys() + b.keys();
    rows.removeDuplicates();
    QStringList differing;
    const auto text = [](const QList<Cents> &amounts) {
        QStringList printed;
        for (Cents amount : amounts)
            printed << QString::fromStdString(rupiah(amount));
        return amounts.isEmpty() ? QStringLiteral("no such row") : printed.join(QStringLiteral(" / "));
    };
    for (const QString &row : rows)
        if (a.value(row) != b.value(row))
            differing << QStringLiteral("row \"%1\": %2 against %3").arg(row, text(a.value(row)), text(b.value(row)));
    return differing;
}

} // namespace PrintedAmounts
