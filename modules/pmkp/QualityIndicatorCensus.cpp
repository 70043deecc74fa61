/*
 * Builds a month's census as a union of zero rows and recorded values, which an outer query sums
 * per indicator and label. The zero rows guarantee the NUM and DENUM lines, and the recorded
 * values add to them where the indicator name and label are the same. All selects take their day
 * columns from one helper, which keeps them in line with each other.
 */
#include "modules/pmkp/QualityIndicatorCensus.h"

#include "data/UnionQuery.h"
#include "text/DateText.h"
#include "text/Failure.h"

#include <QRegularExpression>
#include <QStringList>

namespace QualityIndicatorCensus {

namespace {

const int Days = 31;

// The day columns d1 to d31 of one select: each the amount when its day matches.
QString qualityIndicatorCensusDayColumns(const QString &amountOfDay)
{
    QStringList columns;
    // arg replaces every occurrence of the placeholder, so for day 7 both the comparison and the
    // column name in the CASE text receive the 7.
    for (int day = 1; day <= Days; ++day)
        columns << amountOfDay.arg(day);
    return columns.join(QStringLiteral(", "));
}

QueryBuilder zeroRows(const QString &label, const QString &strIdDept)
{
    // The label is placed between quotes in the SQL as it stands, so it has to be a constant
    // without a quote character.
    QueryBuilder rows(QStringLiteral("SELECT ir.indikator, '%1' AS keterangan, %2 FROM indikatorrensar_m ir")
                          .arg(label, qualityIndicatorCensusDayColumns(QStringLiteral("0 AS d%1"))));
    // Only with a department are disabled indicators left out; without one, each indicator gets
    // its zero row.
    if (!strIdDept.isEmpty())
        rows.filter(QStringLiteral("ir.objectdepartemenfk = ?"), strIdDept)
            .where(QStringLiteral("ir.statusenabled::int = 1"));
    return rows;
}

// Grouping by tgl and nilai merges equal records before the outer sum: two records of 5 with the
// same indicator, label and tgl add 5, not 10, while a 5 and a 3 add 8.
QueryBuilder valueRows(const QString &tanggal, const QString &strIdDept, const QString &strIdRuangan)
{
    QueryBuilder rows(
        QStringLiteral("SELECT ir.indikator, sm.keterangan, %1"
                       " FROM sasaranmutu_t sm INNER JOIN indikatorrensar_m ir ON ir.id = sm.indikatorfk")
            .arg(qualityIndicatorCensusDayColumns(QStringLiteral("CASE WHEN EXTRACT(DAY FROM sm.tgl) = %1 THEN sm.nilai ELSE 0 END AS d%1"))));
    if (!tanggal.isEmpty()) {
        // A census of no month would print as one of zeros.
        const std::optional<QDate> month = monthOf(tanggal);
        if (!month)
            throw Failure(QStringLiteral("\"%1\" is not a month").arg(tanggal));
        // The month is written with two digits to equal what to_char returns, so a tanggal of
        // "2024-3" is compared as "2024-03".
        rows.where(QStringLiteral("ir.statusenabled::int = 1"))
            .where(QStringLiteral("to_char(sm.tglnilai, 'YYYY-MM') = ?"), {month->toString(QStringLiteral("yyyy-MM"))});
    }
    rows.filter(QStringLiteral("sm.departemenfk = ?"), strIdDept)
        .filter(QStringLiteral("sm.ruanganfk = ?"), strIdRuangan)
        .tail(QStringLiteral("GROUP BY ir.indikator, sm.keterangan, sm.tgl, sm.nilai"));
    return rows;
}

} // namespace

std::optional<QDate> monthOf(const QString &tanggal)
{
    static const QRegularExpression yearMonth(QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})\s*$)"));
    if (const QRegularExpressionMatch match = yearMonth.match(tanggal); match.hasMatch()) {
        // "2024-13" fits the pattern but makes an invalid date, and so gives none without being
        // tried as a full date below.
        const QDate first(match.captured(1).toInt(), match.captured(2).toInt(), 1);
        return first.isValid() ? std::optional(first) : std::nullopt;
    }
    if (tanggal.trimmed().isEmpty())
        return std::nullopt;
    try {
        const QDate date = DateOfText(tanggal);
        // Only year and month are kept: 15 March 2024 becomes 1 March 2024.
        return QDate(date.year(), date.month(), 1);
    } catch (const Failure &) {
        // The failure becomes none here, and valueRows raises its own with the text that was
        // given.
        return std::nullopt;
    }
}

QueryBuilder query(const QString &tanggal, const QString &strIdDept, const QString &strIdRuangan)
{
    UnionQuery rows;
    rows.add(zeroRows(QStringLiteral("DENUM"), strIdDept))
        .add(zeroRows(QStringLiteral("NUM"), strIdDept))
        .add(valueRows(tanggal, strIdDept, strIdRuangan));
    // Both texts go in with a single arg call, so a percent sign within the inner SQL is not taken
    // for a placeholder. A recorded NUM of 5 on day 7 meets the zero row and prints 0 + 5 = 5 in
    // column "7".
    QueryBuilder census(QStringLiteral("SELECT x.indikator, x.keterangan, %1 FROM (%2) x")
                            .arg(qualityIndicatorCensusDayColumns(QStringLiteral("SUM(x.d%1)::text AS \"%1\"")), rows.text()),
                        rows.values());
    census.tail(QStringLiteral("GROUP BY x.indikator, x.keterangan ORDER BY x.indikator, x.keterangan"));
    return census;
}

} // namespace QualityIndicatorCensus
