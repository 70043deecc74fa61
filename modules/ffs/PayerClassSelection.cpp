/*
 * Turns a report's payer class id into a WHERE condition and into the matching caption. Both
 * methods treat 153 as a group of classes before they use the id as a single class, so a change to
 * the group concerns both.
 */
#include "modules/ffs/PayerClassSelection.h"

#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "text/Failure.h"

namespace {

const QString NonBpjs = QStringLiteral("153");

} // namespace

void PayerClassSelection::filter(QueryBuilder &query, const QString &column) const
{
    // The three classes are written as literals because 153 stands for the group here and is not
    // itself compared with the column.
    if (kpid_ == NonBpjs)
        query.where(column + QStringLiteral(" IN (1, 5, 3)"));
    else
        query.filter(column + QStringLiteral(" = ?"), kpid_);
}

QString PayerClassSelection::text(const QString &prefix) const
{
    if (kpid_.isEmpty())
        return prefix + QStringLiteral("ALL");
    if (kpid_ == NonBpjs)
        return prefix + QStringLiteral("Non BPJS");
    const Recordset payerClass =
        Koneksi::rowsOf(QStringLiteral("SELECT kelompokpasien FROM kelompokpasien_m WHERE id = ?"), {kpid_});
    if (payerClass.eof())
        throw Failure(QStringLiteral("no payer class %1").arg(kpid_));
    return prefix + payerClass.field(QStringLiteral("KelompokPasien")).toString();
}
