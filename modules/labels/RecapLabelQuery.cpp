/*
 * Composes the SQL of three recap labels, with the values in the order their markers stand in the
 * text. Two builders join a select of medicines and one of recipes by UNION ALL and take the
 * leading columns from one helper, so that these match by position. The third is a single select
 * over lines of any packaging kind. Each checks the record number before it builds any text.
 */
#include "modules/labels/RecapLabelQuery.h"

#include "modules/labels/IntakeSlot.h"
#include "modules/labels/LabelSql.h"
#include "modules/labels/ProductList.h"

namespace {

enum class Dates { AsText, AsStored };

// The columns up to the unit and quantity, of the non-compounded lines or of a recipe.
QString leadingColumns(Dates dates, bool recipe)
{
    const bool text = dates == Dates::AsText;
    // The quantity's own template is filled before it goes into %6, so its %1 does not clash with
    // the outer one. Recipe 2 is named "rke-2 Racikan"; without a recipe number COALESCE keeps the
    // name as "rke- Racikan" instead of null.
    return QStringLiteral("ps.nocm, ps.namapasien, %1 AS tgllahir, sr.noresep, %2 AS tglresep, %3 AS namaproduk,"
                          " pp.aturanpakai, pp.rke, %4 AS alamat, ps.notelepon, %5 AS satuanstandar, %6 AS jumlah")
        .arg(text ? QStringLiteral("to_char(ps.tgllahir, 'DD-MM-YYYY')") : QStringLiteral("ps.tgllahir"),
             text ? QStringLiteral("to_char(sr.tglresep, 'DD-MM-YYYY')") : QStringLiteral("sr.tglresep"),
             recipe ? QStringLiteral("'rke-' || COALESCE(pp.rke::text, '') || ' Racikan'")
                    : QStringLiteral("pr.namaproduk"),
             LabelSql::address(),
             recipe ? QStringLiteral("COALESCE(jr.jenisracikan, '')") : QStringLiteral("ss.satuanstandar"),
             QStringLiteral("trim_scale((%1)::numeric)::text")
                 .arg(recipe ? LabelSql::recipeQuantity(QStringLiteral("pp"), QStringLiteral("pr"))
                             : QStringLiteral("pp.jumlah")));
}

// The checklist's slot of a line; morning and night carry blanks around them as the
// checklist recap has always shown them.
QString firstSlotOf(const QString &morning)
{
    // CASE stops at the first match, so a line with both issiang and ispagi set shows "Siang". A
    // null flag matches nothing and falls through to the next test.
    return QStringLiteral("CASE WHEN pp.issiang::int = 1 THEN 'Siang' WHEN pp.issore::int = 1 THEN 'Sore'"
                          " WHEN pp.ispagi::int = 1 THEN '%1' WHEN pp.ismalam::int = 1 THEN ' Malam '"
                          " ELSE ' - ' END AS waktuminum")
        .arg(morning);
}

} // namespace

LabelQuery RecapLabelQuery::slot(const QString &norec, const IntakeSlot &slot)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("prescription"));
    // The slot's name and hours are the same for every row, so they are bound as values in the
    // select list; CAST states their type there.
    const QString slotColumns =
        QStringLiteral(", pp.keteranganpakai, CAST(? AS text) AS waktuminum, CAST(? AS text) AS waktu");
    // Two arg calls fill this in turn, each taking the lowest marker left: the kind goes to %1,
    // then the flag to %2. The flag enters as SQL text because a column name cannot be bound.
    const QString conditions =
        QStringLiteral(" WHERE pp.jeniskemasanfk = %1 AND pp.%2::int = 1 AND sr.norec = ?");
    const QString sql = QStringLiteral("SELECT DISTINCT ") + leadingColumns(Dates::AsText, false) + slotColumns
                        + LabelSql::medicinesWithUnit() + conditions.arg(2).arg(slot.flag)
                        + QStringLiteral(" UNION ALL SELECT DISTINCT ") + leadingColumns(Dates::AsText, true)
                        + slotColumns + LabelSql::recipesWithKind() + conditions.arg(1).arg(slot.flag) + LabelSql::byRecipeThenName();
    // The select list stands before the WHERE, so name and hours come ahead of the record number,
    // three values for each select.
    return {sql, {slot.name, slot.window, norec, slot.name, slot.window, norec}};
}

LabelQuery RecapLabelQuery::checklist(const QString &norec, const ProductList &products)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("prescription"));
    // The filter is appended before arg runs on the whole text; it holds "?" markers but no %1, so
    // arg fills in the kind alone.
    const QString conditions = QStringLiteral(" WHERE pp.jeniskemasanfk = %1 AND sr.norec = ?")
                               + products.condition(QStringLiteral("pp.produkfk"));
    // The morning text differs between the halves, " Pagi " for a medicine and "Pagi" for a
    // recipe; the other slot texts are shared.
    const QString sql = QStringLiteral("SELECT DISTINCT ") + leadingColumns(Dates::AsStored, false) + u','
                        + firstSlotOf(QStringLiteral(" Pagi ")) + QStringLiteral(", pp.keteranganpakai")
                        + LabelSql::medicinesWithUnit() + conditions.arg(2) + QStringLiteral(" UNION ALL SELECT DISTINCT ")
                        + leadingColumns(Dates::AsStored, true) + u',' + firstSlotOf(QStringLiteral("Pagi"))
                        + QStringLiteral(", pp.keteranganpakai") + LabelSql::recipesWithKind() + conditions.arg(1) + LabelSql::byRecipeThenName();
    return {sql, products.valuesAfter(norec) + products.valuesAfter(norec)};
}

LabelQuery RecapLabelQuery::outpatient(const QString &norec)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("prescription"));
    const QString dash = QStringLiteral("'-'");
    // DISTINCT allows sorting by selected columns only, so the tie-breakers at the end are names
    // from the select list. Packaging kind is not tested, so a recipe's ingredients come as lines
    // of their own.
    const QString sql =
        QStringLiteral("SELECT DISTINCT ps.nocm, ps.namapasien, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, ")
        + LabelSql::queueOrPrescriptionNumber()
        + QStringLiteral(" AS noresep, to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresep,"
                         " pr.namaproduk || ' (' || COALESCE(%1, '') || ')' AS namaproduk, pp.aturanpakai, pp.rke,"
                         " %2 AS alamat, ps.notelepon, ss.satuanstandar, trim_scale(pp.jumlah::numeric)::text AS jumlah, ")
              .arg(LabelSql::quantityText(QStringLiteral("pp.jumlah")), LabelSql::address())
        + LabelSql::slotMarks(QStringLiteral("pp"), dash, dash)
        + QStringLiteral(", CASE WHEN COALESCE(pp.keteranganpakai, '') = '' THEN '-' ELSE pp.keteranganpakai END"
                         " AS keteranganpakai")
        + LabelSql::medicinesWithUnit() + LabelSql::newestQueueEntry() + QStringLiteral(" WHERE sr.norec = ?") + LabelSql::byRecipeThenName()
        + QStringLiteral(", jumlah, pagi, siang, sore, malam, keteranganpakai");
    return {sql, {norec}};
}
