/*
 * Keeps payer-group booking in one table and reads it two ways: of looks a group up in C++, while
 * the SQL builders turn the same rows into CASE expressions. A change to a row therefore reaches
 * both, and groups outside the table fall to OtherAccount.
 */
#include "modules/akuntansi/PayerGroup.h"

#include <functional>

namespace PayerGroup {

namespace {

struct Row {
    int groups[2];
    const char *description;
    const char *account;
    const char *column;
};

// A group should stand in one row only: both the loop and the CASE take the first match.
const Row Rows[] = {
    {{2, 4}, "Piutang BPJS", "11450000140201", "bpjs"},
    {{3, 5}, "Piutang Perusahaan", "11440000140201", "perusahaan"},
    {{1, 6}, "Piutang Pasien Perjanjian", "11470000140201", "umum"},
};

const char *const OtherAccount = "11470000140201";

QString groupsOf(const Row &row)
{
    return QStringLiteral("%1, %2").arg(row.groups[0]).arg(row.groups[1]);
}

// CASE on the group column, a WHEN per row of the table.
QString caseOf(const QString &group, const std::function<QString(const Row &row)> &then, const QString &otherwise)
{
    QString text = QStringLiteral("CASE");
    // For the group column kp.id the first row gives WHEN kp.id IN (2, 4) THEN and the text that
    // then returns.
    for (const Row &row : Rows)
        text += QStringLiteral(" WHEN %1 IN (%2) THEN %3").arg(group, groupsOf(row), then(row));
    return text + QStringLiteral(" ELSE %1 END").arg(otherwise);
}

QString payerGroupQuoted(const char *text)
{
    return u'\'' + QString::fromLatin1(text) + u'\'';
}

} // namespace

Booking of(std::optional<int> group)
{
    for (const Row &row : Rows) {
        // An absent group matches no row and is tested first, so the empty optional is not
        // dereferenced.
        if (group && (*group == row.groups[0] || *group == row.groups[1]))
            return {QString::fromLatin1(row.description), QString::fromLatin1(row.account),
                    QString::fromLatin1(row.column)};
    }
    return {std::nullopt, QString::fromLatin1(OtherAccount), std::nullopt};
}

QString descriptionOf(const QString &group)
{
    return caseOf(
        group, [](const Row &row) { return payerGroupQuoted(row.description); }, QStringLiteral("NULL"));
}

QString accountOf(const QString &group)
{
    return caseOf(
        group, [](const Row &row) { return payerGroupQuoted(row.account); }, payerGroupQuoted(OtherAccount));
}

QString shareOf(const QString &column, const QString &group, const QString &amount)
{
    for (const Row &row : Rows) {
        if (column == QLatin1String(row.column))
            return QStringLiteral("CASE WHEN %1 IN (%2) THEN %3 ELSE 0 END").arg(group, groupsOf(row), amount);
    }
    // An unknown column name yields the constant 0, not an error, so a misspelt one sums to 0.
    return QStringLiteral("0");
}

} // namespace PayerGroup
