#include "modules/labels/PrescriptionLabelQuery.h"

#include "modules/labels/LabelSql.h"
#include "modules/labels/ProductList.h"
#include "text/Failure.h"

namespace {

const QString Order = QStringLiteral(" ORDER BY rke NULLS FIRST, namaproduk, aturanpakai");
// Distinct small-label entries may agree in those and differ in the rest.
const QString SmallOrder = Order + QStringLiteral(", jumlah, pagi, siang, sore, malam, keteranganpakai");

void requireRecordNumber(const QString &norec)
{
    if (norec.isEmpty())
        throw Failure(QStringLiteral("no prescription record number"), Failure::InvalidArgument);
}

// The prescription condition and the product filter of one select.
QString conditions(int packagingKind, const ProductList &products)
{
    return QStringLiteral(" WHERE pp.jeniskemasanfk = %1 AND sr.norec = ?").arg(packagingKind)
           + products.condition(QStringLiteral("pp.produkfk"));
}

QVariantList valuesOfBothSelects(const QString &norec, const ProductList &products)
{
    QVariantList values{norec};
    values << products.values() << norec << products.values();
    return values;
}

// The first select reaches the visit through the line, the second through the prescription.
QString lineJoins(const QString &lineTable)
{
    return QStringLiteral(" FROM %1 pp INNER JOIN strukresep_t sr ON sr.norec = pp.strukresepfk"
                          " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
                          " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk")
               .arg(lineTable)
           + LabelSql::patientOfVisit();
}

QString recipeJoins(const QString &lineTable)
{
    return QStringLiteral(" FROM strukresep_t sr INNER JOIN %1 pp ON sr.norec = pp.strukresepfk"
                          " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk")
               .arg(lineTable)
           + LabelSql::patientOfVisit();
}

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
    requireRecordNumber(norec);
    const QString table =
        lines == Lines::Chronic ? QStringLiteral("pelayananpasienobatkronis_t") : QStringLiteral("pelayananpasien_t");
    const QString sql = QStringLiteral("SELECT ") + standardColumns(QStringLiteral("pr.namaproduk"), lines)
                        + lineJoins(table) + conditions(2, products) + QStringLiteral(" UNION ALL SELECT DISTINCT ")
                        + standardColumns(QStringLiteral("'Racikan'"), lines) + recipeJoins(table)
                        + conditions(1, products) + Order;
    return {sql, valuesOfBothSelects(norec, products)};
}

LabelQuery PrescriptionLabelQuery::small(const QString &norec, Small kind, const ProductList &products)
{
    requireRecordNumber(norec);
    const QString table = QStringLiteral("pelayananpasien_t");
    const QString queue = kind == Small::Plain ? LabelSql::newestQueueEntry() : QString();
    const SmallColumns medicine{QStringLiteral("pr.namaproduk"), QStringLiteral("ss.satuanstandar"),
                                QStringLiteral("pp.jumlah")};
    const SmallColumns recipe{QStringLiteral("' Racikan'"), QStringLiteral("COALESCE(jr.jenisracikan, '')"),
                              LabelSql::recipeQuantity(QStringLiteral("pp"), QStringLiteral("pr"))};
    const QString sql =
        QStringLiteral("SELECT DISTINCT ") + smallColumns(medicine, kind) + lineJoins(table)
        + QStringLiteral(" INNER JOIN satuanstandar_m ss ON ss.id = pp.satuanviewfk") + queue + conditions(2, products)
        + QStringLiteral(" UNION ALL SELECT DISTINCT ") + smallColumns(recipe, kind) + recipeJoins(table)
        + QStringLiteral(" INNER JOIN produk_m pr ON pr.id = pp.produkfk"
                         " INNER JOIN satuanstandar_m ss ON ss.id = pp.satuanviewfk"
                         " INNER JOIN jenisracikan_m jr ON jr.id = pp.jenisobatfk")
        + queue + conditions(1, products) + SmallOrder;
    return {sql, valuesOfBothSelects(norec, products)};
}
