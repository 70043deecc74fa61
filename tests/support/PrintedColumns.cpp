#include "tests/support/PrintedColumns.h"
#include "tests/support/PrintedWords.h"

#include <QRectF>
#include <QRegularExpression>

#include <algorithm>

namespace PrintedColumns {

using PrintedAmounts::Cents;

namespace {

using PlacedWord = PrintedWords::Word;

// Two words stand on one line when their middles are nearer than a third of a line.
constexpr double SameLineGapPoints = 3.0;
// Amounts set flush right in one column end within this of each other.
constexpr double SameColumnGapPoints = 1.5;

struct AmountColumn {
    double right;
    Cents sum = 0;
    int rows = 0;
    // The column's sum at its start and at each of its totals: a total adds the rows since
    // one of them (its own group's start, a group of groups', the printing's), or between two.
    QList<Cents> sumsAtTotals = {0};
    Cents lastTotal = 0;
    bool totalled = false;
};

AmountColumn *columnAt(QList<AmountColumn> &columns, double right)
{
    for (AmountColumn &column : columns)
        if (qAbs(column.right - right) <= SameColumnGapPoints)
            return &column;
    return nullptr;
}

} // namespace

QString Row::label() const
{
    return QString(text).replace(PrintedAmounts::amountPattern(), QStringLiteral("…"));
}

bool Row::isTotal() const
{
    static const QRegularExpression total(QStringLiteral("^(sub\\s*-?\\s*total|grand\\s*total|total|jumlah)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return total.match(label()).hasMatch();
}

QList<Row> rowsOf(const QString &pdfFile)
{
    QList<PlacedWord> words = PrintedWords::boxesOf(pdfFile, false);
    std::stable_sort(words.begin(), words.end(), [](const PlacedWord &a, const PlacedWord &b) {
        return a.page != b.page ? a.page < b.page : a.box.center().y() < b.box.center().y();
    });
    QList<Row> rows;
    QList<PlacedWord> line;
    const auto close = [&] {
        if (line.isEmpty())
            return;
        std::stable_sort(line.begin(), line.end(), [](const PlacedWord &a, const PlacedWord &b) { return a.box.left() < b.box.left(); });
        Row row{line.first().page, {}, {}};
        QStringList texts;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const PlacedWord &word = line[i];
            texts << word.text;
            // A rate ("5,00 %", "PPN (%) 9,90") is no amount.
            const bool rate = word.text.endsWith(u'%') || (i + 1 < line.size() && line[i + 1].text.startsWith(u'%')) ||
                              (i > 0 && line[i - 1].text.endsWith(QStringLiteral("(%)")));
            const QRegularExpressionMatch amount = PrintedAmounts::amountPattern().match(word.text);
            if (amount.hasMatch() && !rate)
                row.amounts.append({PrintedAmounts::centsOf(amount.captured()), word.box.right()});
        }
        row.text = texts.join(u' ');
        rows.append(row);
        line.clear();
    };
    for (const PlacedWord &word : std::as_const(words)) {
        if (!line.isEmpty() && (word.page != line.first().page ||
                                word.box.center().y() - line.first().box.center().y() > SameLineGapPoints))
            close();
        line.append(word);
    }
    close();
    return rows;
}

// The rows between two of a column's totals, or one of them and its last row, add to amount.
bool addsTo(const AmountColumn &column, Cents amount)
{
    const QList<Cents> marks = column.sumsAtTotals + QList<Cents>{column.sum};
    for (qsizetype from = 0; from < marks.size(); ++from)
        for (qsizetype to = from + 1; to < marks.size(); ++to)
            if (marks[to] - marks[from] == amount)
                return true;
    return false;
}

QStringList totalsNotAdding(const QList<Row> &rows)
{
    QList<AmountColumn> columns;
    QStringList faults;
    for (const Row &row : rows) {
        for (const Amount &amount : row.amounts) {
            AmountColumn *column = columnAt(columns, amount.right);
            if (!column) {
                columns.append(AmountColumn{amount.right});
                column = &columns.last();
            }
            if (!row.isTotal()) {
                column->sum += amount.cents;
                ++column->rows;
                continue;
            }
            const Cents sinceTotal = column->sum - column->sumsAtTotals.last();
            // Printed again right under itself, or the total above with what the rows since
            // add to it (a fee).
            const bool carried = column->totalled && column->lastTotal + sinceTotal == amount.cents;
            // A block of totals under a list stands at a right edge of its own, each total of
            // another column of the list.
            const bool adds = addsTo(*column, amount.cents) ||
                              std::any_of(columns.cbegin(), columns.cend(),
                                          [&](const AmountColumn &other) { return addsTo(other, amount.cents); });
            if (column->rows > 0 && !carried && !adds)
                faults << QStringLiteral("total \"%1\" (page %2), the column ending %3 mm from the left: prints %4, its "
                                         "rows since the previous total add to %5, all its rows to %6")
                              .arg(row.label())
                              .arg(row.page + 1)
                              .arg(amount.right * 25.4 / 72, 0, 'f', 1)
                              .arg(QString::fromStdString(PrintedAmounts::rupiah(amount.cents)))
                              .arg(QString::fromStdString(PrintedAmounts::rupiah(sinceTotal)))
                              .arg(QString::fromStdString(PrintedAmounts::rupiah(column->sum)));
            column->sumsAtTotals.append(column->sum);
            column->lastTotal = amount.cents;
            column->totalled = true;
        }
    }
    return faults;
}

} // namespace PrintedColumns
