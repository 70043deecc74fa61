/*
 * Builds two statements over the lines of a sale, with the values bound to them. Both share the
 * sale joins and the optional patient join. The normal one is a single select; the small one uses
 * one helper for kind 2 and then kind 1, so both halves of its UNION ALL have the same columns in
 * the same order.
 */
#include "modules/labels/SaleLabelQuery.h"

#include "modules/labels/LabelSql.h"

namespace {

QString saleJoins()
{
    return QStringLiteral(" FROM strukpelayanan_t sp INNER JOIN strukpelayanandetail_t spd ON sp.norec = spd.nostrukfk");
}

// LEFT JOIN keeps the lines of a sale whose nostruk_intern matches no patient; the date of birth
// is null then.
const QString Buyer = QStringLiteral(" LEFT JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern");

QString smallSelect(const QString &name, const QString &quantity, int packagingKind)
{
    // Each arg call works on its own literal, so the three %1 stand for different things: the
    // name, the quantity and the packaging kind.
    return QStringLiteral("SELECT sp.namapasien_klien AS namapasien, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,"
                          " sp.nostruk AS noresep, to_char(sp.tglstruk, 'DD-MM-YYYY') AS tglresep,"
                          " sp.nostruk_intern AS nocm, %1 AS namaproduk, spd.aturanpakai, spd.resepke AS rke, ")
               .arg(name)
           + LabelSql::slotMarks(QStringLiteral("spd"), QStringLiteral("NULL"), QStringLiteral("'-'"))
           + QStringLiteral(", trim_scale((%1)::numeric)::text AS jumlah, ss.satuanstandar").arg(quantity)
           + saleJoins()
           + QStringLiteral(" INNER JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk"
                            " INNER JOIN produk_m pr ON pr.id = spd.objectprodukfk")
           + Buyer + QStringLiteral(" WHERE spd.objectjeniskemasanfk = %1 AND sp.norec = ?").arg(packagingKind);
}

} // namespace

LabelQuery SaleLabelQuery::normal(const QString &norec)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("sale"));
    // A single select without DISTINCT may sort by a column it does not select, so spd.norec can
    // settle the order of lines equal in recipe and name.
    const QString sql =
        QStringLiteral("SELECT sp.namapasien_klien AS namapasien, ps.tgllahir, sp.nostruk AS noresep,"
                       " sp.tglstruk AS tglresep, sp.nostruk_intern AS nocm, pr.namaproduk, spd.aturanpakai,"
                       " spd.resepke AS rke")
        + saleJoins() + QStringLiteral(" INNER JOIN produk_m pr ON pr.id = spd.objectprodukfk") + Buyer
        + QStringLiteral(" WHERE spd.objectjeniskemasanfk IN (1, 2) AND sp.norec = ?") + LabelSql::byRecipeThenName()
        + QStringLiteral(", spd.norec");
    return {sql, {norec}};
}

LabelQuery SaleLabelQuery::small(const QString &norec)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("sale"));
    // left caps the recipe number at ten characters: 3 gives "rke-3 Racikan", and a null number
    // gives "rke- Racikan".
    const QString recipeName =
        QStringLiteral("'rke-' || COALESCE(left(spd.resepke::text, 10), '') || ' Racikan'");
    // Neither half is DISTINCT, so two ingredients of one recipe give two rows even when they look
    // the same.
    const QString sql = smallSelect(QStringLiteral("pr.namaproduk"), QStringLiteral("spd.qtyproduk"), 2)
                        + QStringLiteral(" UNION ALL ")
                        + smallSelect(recipeName,
                                      LabelSql::recipeQuantity(QStringLiteral("spd"), QStringLiteral("pr")), 1)
                        + LabelSql::byRecipeThenName() + QStringLiteral(", jumlah");
    return {sql, {norec, norec}};
}
