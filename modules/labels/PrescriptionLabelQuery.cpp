/*
 * Builds the SQL text and bound values of a prescription's labels and runs no query itself. Both
 * builders join a select of medicines and one of recipes, and draw the two column lists from one
 * helper, because UNION ALL matches columns by position. The same conditions close both selects,
 * so the record number and product ids are bound twice. The ORDER BY at the end sorts the joined
 * rows, so it can name output columns only.
 */
#include "modules/labels/PrescriptionLabelQuery.h"

#include "modules/labels/LabelSql.h"
#include "modules/labels/ProductList.h"

namespace {

// Distinct small-label entries may agree in recipe, name and usage and differ in the rest.
const QString SmallOrder =
    LabelSql::byRecipeThenName() + QStringLiteral(", jumlah, pagi, siang, sore, malam, keteranganpakai");

// The prescription condition and the product filter of one select.
QString conditions(int packagingKind, const ProductList &products)
{
    // The record number's marker stands before those of the filter, the order in which valuesAfter
    // gives the values. With two ids the text ends in "sr.norec = ? AND pp.produkfk IN (?, ?)".
    return QStringLiteral(" WHERE pp.jeniskemasanfk = %1 AND sr.norec = ?").arg(packagingKind)
           + products.condition(QStringLiteral("pp.produkfk"));
}

// The name is an SQL expression, so a fixed text has to bring its own quotes, as in "'Racikan'".
QString standardColumns(const QString &name, PrescriptionLabelQuery::Lines lines)
{
    QString columns = QStringLiteral("ps.nocm, ps.namapasien, ps.tgllahir, sr.noresep, sr.tglresep, %1 AS namaproduk,"
                                     " pp.aturanpakai, pp.rke, %2 AS alamat, ps.notelepon")
                          .arg(name, LabelSql::address());
    if (lines == PrescriptionLabelQuery::Lines::Chronic)
        columns += QStringLiteral(", sr.noresep || '/23' AS noresepok");
    return columns;
}

struct SmallColumns {
    QString name;
    QString unit;
    QString quantity;
};

QString smallColumns(const SmallColumns &line, PrescriptionLabelQuery::Small kind)
{
    const bool plain = kind == PrescriptionLabelQuery::Small::Plain;
    const QString dash = QStringLiteral("'-'");
    // One arg call fills all the places at once, so nothing inside an inserted expression is taken
    // for a place marker. Without COALESCE a null quantity would make the whole name null.
    // trim_scale drops trailing zeros: 10.50 gives "10.5".
    return QStringLiteral("ps.nocm, ps.namapasien, %1 AS tgllahir, %2 AS noresep, %3 AS tglresep,"
                          " %4 || ' (' || COALESCE(%5, '') || ')' AS namaproduk, pp.aturanpakai, pp.rke,"
                          " %6 AS alamat, ps.notelepon, %7 AS satuanstandar, %8::text AS jumlah,")
               .arg(plain ? QStringLiteral("to_char(ps.tgllahir, 'DD-MM-YYYY')") : QStringLiteral("ps.tgllahir"),
                    plain ? LabelSql::queueOrPrescriptionNumber() : QStringLiteral("sr.noresep"),
                    plain ? QStringLiteral("to_char(sr.tglresep, 'DD-MM-YYYY')") : QStringLiteral("sr.tglresep"),
                    line.name, LabelSql::quantityText(line.quantity), LabelSql::address(), line.unit,
                    QStringLiteral("trim_scale((%1)::numeric)").arg(line.quantity))
           + LabelSql::slotMarks(QStringLiteral("pp"), dash, dash)
           + QStringLiteral(", CASE WHEN COALESCE(pp.keteranganpakai, '') = '' THEN 'Semoga Lekas Sembuh'"
                            " ELSE pp.keteranganpakai END AS keteranganpakai");
}

} // namespace

LabelQuery PrescriptionLabelQuery::standard(const QString &norec, Lines lines, const ProductList &products)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("prescription"));
    const QString table =
        lines == Lines::Chronic ? QStringLiteral("pelayananpasienobatkronis_t") : QStringLiteral("pelayananpasien_t");
    // The medicine select has no DISTINCT, so two equal lines give two labels. The recipe select
    // needs it, or several lines of one recipe could each give a "Racikan" entry. The filter tests
    // single lines, so one ticked ingredient keeps its recipe.
    const QString sql = QStringLiteral("SELECT ") + standardColumns(QStringLiteral("pr.namaproduk"), lines)
                        + LabelSql::medicineLines(table) + conditions(2, products) + QStringLiteral(" UNION ALL SELECT DISTINCT ")
                        + standardColumns(QStringLiteral("'Racikan'"), lines) + LabelSql::recipeLines(table)
                        + conditions(1, products) + LabelSql::byRecipeThenName();
    return {sql, products.valuesAfter(norec) + products.valuesAfter(norec)};
}

LabelQuery PrescriptionLabelQuery::small(const QString &norec, Small kind, const ProductList &products)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("prescription"));
    // Only the plain label selects the queue number, so the checklist goes without this join. The
    // join text must hold no marker, as the values below have none for it.
    const QString queue = kind == Small::Plain ? LabelSql::newestQueueEntry() : QString();
    const SmallColumns medicine{QStringLiteral("pr.namaproduk"), QStringLiteral("ss.satuanstandar"),
                                QStringLiteral("pp.jumlah")};
    const SmallColumns recipe{QStringLiteral("' Racikan'"), QStringLiteral("COALESCE(jr.jenisracikan, '')"),
                              LabelSql::recipeQuantity(QStringLiteral("pp"), QStringLiteral("pr"))};
    const QString sql =
        QStringLiteral("SELECT DISTINCT ") + smallColumns(medicine, kind) + LabelSql::medicinesWithUnit() + queue
        + conditions(2, products)
        + QStringLiteral(" UNION ALL SELECT DISTINCT ") + smallColumns(recipe, kind) + LabelSql::recipesWithKind()
        + queue + conditions(1, products) + SmallOrder;
    // For ids 5 and 7 the values are norec, 5, 7, norec, 5, 7: one run for each select.
    return {sql, products.valuesAfter(norec) + products.valuesAfter(norec)};
}
