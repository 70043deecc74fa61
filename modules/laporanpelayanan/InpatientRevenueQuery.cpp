/*
 * Builds the SQL of the revenue reports from shared fragments: the service-line joins, the room
 * joins, the price columns and the category expressions. Each public function puts its SELECT list
 * in front of the same joins, adds the period and the standing conditions, then the request's
 * filters, and ends with the sort order its report groups by. The fragments refer to one another
 * through fixed table aliases (pd, apd, pp, pro, djp, jp, kp, ru, dp), so renaming one means
 * changing every fragment and condition that uses it.
 */
#include "modules/laporanpelayanan/InpatientRevenueQuery.h"

#include "data/CountedReceipts.h"
#include "text/Failure.h"
#include "text/NumberText.h"

namespace {

// Registrations, their visits and the visits' service lines with the product's type and
// group; rooms are joined by each query, the visit's or the registration's last.
const QString InpatientRevenueQueryServiceLines = QStringLiteral(
    " FROM pasiendaftar_t pd"
    " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " INNER JOIN produk_m pro ON pro.id = pp.produkfk"
    " LEFT JOIN detailjenisproduk_m djp ON djp.id = pro.objectdetailjenisprodukfk"
    " LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " LEFT JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk");

// Here ru is the visit's room. staffGroups does not use this fragment: there ru is the
// registration's last room and ru2 the visit's.
const QString VisitRoom = QStringLiteral(
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk");

// The discount is per unit, so a line's discount is it times the quantity its value counts.
const QString LineDiscount = QStringLiteral("COALESCE(pp.hargadiscount, 0) * COALESCE(pp.jumlah, 0) AS hargadiscount");

// A line without a price also counts no volume, so the quantities match the revenue beside them.
// Price 5000 and quantity 3 give 5000, 3 and 15000; a null price with quantity 3 gives 0, 0 and 0.
const QString PriceAndVolume = QStringLiteral(
    "COALESCE(pp.hargajual, 0) AS hargajual,"
    " CASE WHEN pp.jumlah IS NULL OR pp.hargajual IS NULL THEN 0 ELSE pp.jumlah END AS jumlah,"
    " COALESCE(pp.hargajual * pp.jumlah, 0) AS pendapatan");

// The category text; accommodation is what an accommodation line needs beyond its group.
QString volumeCategory(const QString &accommodation, const QString &procedureGroups)
{
    // The accommodation text lands directly behind "kp.id = 25", so it must be empty or start with
    // a space and AND. The first matching branch wins and there is no ELSE: a group 25 line that
    // fails the extra condition gets a null category unless group 25 is among the procedure
    // groups.
    return QStringLiteral("CASE WHEN kp.id = 25%1 THEN 'Akomodasi'"
                          " WHEN kp.id = 26 AND jp.id IN (101, 100) THEN 'Visit'"
                          " WHEN kp.id IN (%2) THEN 'Tindakan'"
                          " WHEN kp.id = 34 THEN 'Sewa Alat' END AS jenisproduk")
        .arg(accommodation, procedureGroups);
}

// A group 25 line whose type is neither 99 nor 25 has no category here, yet it stays in the lists,
// since volumeQuery does not filter on the category.
const QString VolumeCategory =
    volumeCategory(QStringLiteral(" AND jp.id IN (99, 25)"), QStringLiteral("1, 2, 3, 4, 8, 9, 10, 11, 13, 14"));

// A value (price × quantity, so that the columns add up to what was earned) and a volume
// column (the quantity) per category ("Vol" before the category's name), in lower case
// where lowerCase asks.
QString categoryColumns(const QString &procedureTypes, bool lowerCase)
{
    // Visits (101) and consultations (100) have separate columns here, whereas volumeCategory puts
    // both under 'Visit'. The type lists must not overlap, or one line would be counted in two
    // categories.
    const struct {
        const char *name;
        QString types;
    } categories[] = {
        {"Akomodasi", QStringLiteral("99, 25")}, {"Visit", QStringLiteral("101")},
        {"SewaAlat", QStringLiteral("27666")},   {"Tindakan", procedureTypes},
        {"Konsultasi", QStringLiteral("100")},
    };
    QStringList columns;
    for (const auto &category : categories) {
        const QString name = QString::fromLatin1(category.name);
        // The price test applies to both columns, so a line without a price adds no volume either.
        const QString when = QStringLiteral("jp.id IN (%1) AND pp.hargajual IS NOT NULL").arg(category.types);
        // A line of type 101 with price 50000 and quantity 2 gives 100000 under Visit and 2 under
        // VolVisit, and 0 in the other eight columns.
        columns << QStringLiteral("CASE WHEN %1 THEN pp.hargajual * COALESCE(pp.jumlah, 0) ELSE 0 END AS %2")
                       .arg(when, lowerCase ? name.toLower() : name)
                << QStringLiteral("CASE WHEN %1 THEN COALESCE(pp.jumlah, 0) ELSE 0 END AS %2")
                       .arg(when, lowerCase ? QStringLiteral("vol") + name.toLower() : QStringLiteral("Vol") + name);
    }
    return columns.join(QStringLiteral(", "));
}

// Needs the dp alias, so the query must already contain VisitRoom. An empty value adds no
// condition. A number other than 16 or 25 does not select that department itself: 18 lists all
// departments outside the four named. Visits whose room has no department drop out as soon as any
// of these conditions applies, because a null id satisfies none of them.
void addDepartmentGroup(QueryBuilder &query, const QString &idDepartemen)
{
    const std::optional<double> number = InpatientRevenueQuery::department(idDepartemen);
    if (!number)
        return;
    if (*number == 16)
        query.where(QStringLiteral("dp.id IN (16, 17, 26)"));
    else if (*number == 25)
        query.where(QStringLiteral("dp.id = 25"));
    else
        query.where(QStringLiteral("dp.id NOT IN (16, 17, 26, 25)"));
}

// The common body of both volume lists. head is the complete SELECT list, and classJoin is an
// extra join that may refer to any alias joined before it. The caller appends the sort order,
// after any filter of its own.
QueryBuilder volumeQuery(const QString &head, const QString &classJoin, const QString &tglAwal,
                         const QString &tglAkhir, const QString &idDepartemen, const QString &idRuangan,
                         const QString &idKelompok)
{
    QueryBuilder query(head + InpatientRevenueQueryServiceLines + VisitRoom
                       + QStringLiteral(" LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk")
                       + classJoin);
    // A product without a type fails the <> 97 test as well, since comparing null is not true; the
    // LEFT JOIN to djp therefore keeps no such line.
    query.periodAsSent(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .where(QStringLiteral("pro.id <> 402611"))
        .where(CountedReceipts::serviceOfStandingBill());
    // Throws a Failure when the department value is not a number, so the caller then gets no query
    // at all.
    addDepartmentGroup(query, idDepartemen);
    query.filter(QStringLiteral("ru.id = ?"), idRuangan).filter(QStringLiteral("kps.id = ?"), idKelompok);
    return query;
}

// The lists group by room and category.
const QString VolumeOrder =
    QStringLiteral("ORDER BY ru.namaruangan, ru.id, jenisproduk, pd.noregistrasi, pp.norec");

} // namespace

std::optional<double> InpatientRevenueQuery::department(const QString &idDepartemen)
{
    // Empty text is settled before the number is read, so callers can treat "no department asked"
    // apart from a bad value.
    if (idDepartemen.isEmpty())
        return std::nullopt;
    const std::optional<double> number = NumberOfText(idDepartemen);
    if (!number)
        throw Failure(QStringLiteral("Type mismatch: the department \"%1\" is not a number").arg(idDepartemen),
                      Failure::TypeMismatch);
    return number;
}

QueryBuilder InpatientRevenueQuery::volumeList(const QString &tglAwal, const QString &tglAkhir,
                                               const QString &idDepartemen, const QString &idRuangan,
                                               const QString &idKelompok)
{
    // The order sorts by the bare name jenisproduk. PostgreSQL resolves that to the output column,
    // so rows follow the category text and not the jp column of the same name.
    return volumeQuery(QStringLiteral("SELECT pd.noregistrasi, ru.namaruangan AS namaruangan, kps.kelompokpasien,"
                                      " pro.namaproduk, ")
                           + VolumeCategory + QStringLiteral(", ") + PriceAndVolume,
                       QString(), tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok)
        .tail(VolumeOrder);
}

QueryBuilder InpatientRevenueQuery::volumeListPerClass(const QString &tglAwal, const QString &tglAkhir,
                                                       const QString &idDepartemen, const QString &idRuangan,
                                                       const QString &idKelompok, const QString &kelasfk)
{
    // The class columns rely on the join passed below them, which must define the alias kls that
    // the class filter uses too.
    return volumeQuery(QStringLiteral("SELECT pd.noregistrasi, ru.namaruangan AS namaruangan, kps.kelompokpasien,"
                                      " kls.id AS kelasfk, kls.namakelas, pro.namaproduk, ")
                           + VolumeCategory + QStringLiteral(", ") + PriceAndVolume,
                       QStringLiteral(" INNER JOIN kelas_m kls ON kls.id = apd.objectkelasfk"), tglAwal, tglAkhir,
                       idDepartemen, idRuangan, idKelompok)
        .filter(QStringLiteral("kls.id = ?"), kelasfk)
        .tail(VolumeOrder);
}

QueryBuilder InpatientRevenueQuery::recap(const QString &tglAwal, const QString &tglAkhir,
                                          const QString &idDepartemen, const QString &idRuangan)
{
    // The admitted types are exactly those categoryColumns is given, so each row belongs to one
    // category. The department is compared as sent: 16 means department 16 alone, not the group of
    // 16, 17 and 26 used by the volume lists.
    QueryBuilder query(QStringLiteral("SELECT pd.noregistrasi, ru.namaruangan, ") + LineDiscount + QStringLiteral(", ")
                       + categoryColumns(QStringLiteral("102"), false) + InpatientRevenueQueryServiceLines
                       + QStringLiteral(" LEFT JOIN kelas_m kls ON kls.id = apd.objectkelasfk") + VisitRoom
                       + QStringLiteral(" INNER JOIN pasien_m ON pasien_m.id = pd.nocmfk"));
    // Consultations (100) are admitted too, so that their columns count them.
    query.periodAsSent(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .where(QStringLiteral("jp.id IN (25, 99, 101, 102, 27666, 100)"))
        .where(CountedReceipts::serviceOfStandingBill())
        .filter(QStringLiteral("dp.id = ?"), idDepartemen)
        .filter(QStringLiteral("ru.id = ?"), idRuangan)
        .tail(QStringLiteral("ORDER BY ru.namaruangan, ru.id, pd.noregistrasi, pp.norec"));
    return query;
}

QueryBuilder InpatientRevenueQuery::detail(const QString &tglAwal, const QString &tglAkhir, const QString &strNoReg,
                                           const QString &idDepartemen, const QString &idRuangan,
                                           const QString &idKelas)
{
    // More product types count as procedures than in the recap, and no condition restricts the
    // type. A line of a type outside every category is still listed, with 0 in all its category
    // columns.
    QueryBuilder query(
        QStringLiteral("SELECT pasien_m.nocm, pasien_m.namapasien, pd.noregistrasi, ru.namaruangan, ") + LineDiscount
        + QStringLiteral(", km.namakamar, ")
        + categoryColumns(QStringLiteral("102, 15, 26, 107, 22, 49, 74, 108"), true)
        + QStringLiteral(", pro.id AS idproduk, pro.namaproduk, jp.id AS jpid, jp.jenisproduk") + InpatientRevenueQueryServiceLines
        + QStringLiteral(" LEFT JOIN kamar_m km ON km.id = apd.objectkamarfk"
                         " LEFT JOIN kelas_m kls ON kls.id = apd.objectkelasfk")
        + VisitRoom + QStringLiteral(" INNER JOIN pasien_m ON pasien_m.id = pd.nocmfk"));
    // The registration list is split at "|" and compared as an array, so "A|B" matches
    // registrations A and B. The class is joined with a LEFT JOIN, so visits without one remain
    // unless a class is asked for.
    query.periodAsSent(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .where(QStringLiteral("pro.id NOT IN (10011572, 10011571, 402611)"))
        .where(CountedReceipts::serviceOfStandingBill())
        .filterByItems(QStringLiteral("pd.noregistrasi = ANY(?::text[])"), strNoReg, u'|')
        .filter(QStringLiteral("dp.id = ?"), idDepartemen)
        .filter(QStringLiteral("ru.id = ?"), idRuangan)
        .filter(QStringLiteral("kls.id = ?"), idKelas)
        .tail(QStringLiteral("ORDER BY ru.namaruangan, ru.id, pd.noregistrasi, pp.norec"));
    return query;
}

QueryBuilder InpatientRevenueQuery::staffGroups(const QString &tglAwal, const QString &tglAkhir,
                                                const QString &idDepartemen, const QString &idRuangan,
                                                const QString &idKelompok, const QString &idKsm)
{
    // Group 26 is admitted whole, though volumeCategory names only its types 100 and 101; its
    // other lines come without a category.
    const QString groups = QStringLiteral("kp.id IN (3, 4, 8, 9, 10, 11, 13, 14, 25, 26, 34)");
    const QString notAdministrationOrDeposit = QStringLiteral(" AND pro.id NOT IN (10011571, 10011572, 402611)");
    QString departmentCondition, accommodation, productGroups;
    // The department value decides three things together: which last-room departments count, what
    // makes a line accommodation, and which products are admitted. Empty takes four departments
    // with every group 25 line as accommodation. 16 narrows accommodation to type 99. 18 narrows
    // it to product 395 and leaves out the exclusion of three products. Any other number leaves
    // all three texts empty, so neither condition is added below.
    if (const std::optional<double> number = department(idDepartemen); !number) {
        departmentCondition = QStringLiteral("ru.objectdepartemenfk IN (16, 18, 25, 24)");
        productGroups = groups + notAdministrationOrDeposit;
    } else if (*number == 16) {
        departmentCondition = QStringLiteral("ru.objectdepartemenfk = 16");
        accommodation = QStringLiteral(" AND jp.id = 99");
        productGroups = groups + notAdministrationOrDeposit;
    } else if (*number == 18) {
        departmentCondition = QStringLiteral("ru.objectdepartemenfk = 18");
        accommodation = QStringLiteral(" AND jp.id IN (25, 13, 99) AND pro.id = 395");
        productGroups = groups;
    }

    // The staff group hangs on the visit's room (ru2), while the department condition tests the
    // registration's last room (ru). The final INNER JOIN drops visits whose room is mapped to no
    // staff group.
    QueryBuilder query(
        QStringLiteral("SELECT pd.noregistrasi, ru2.namaruangan, kps.kelompokpasien, pro.namaproduk,"
                       " ksm.kelompokstafmedik AS ksm, ")
        + volumeCategory(accommodation, QStringLiteral("3, 4, 8, 9, 10, 11, 13, 14")) + QStringLiteral(", ")
        + PriceAndVolume + QStringLiteral(", pp.norec AS norec_pp") + InpatientRevenueQueryServiceLines
        + QStringLiteral(" LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
                         " LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk"
                         " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
                         " LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk"
                         " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk"
                         " LEFT JOIN mapkelompokstafmediktoruangan_m mksm ON mksm.objectruanganfk = ru2.id"
                         " INNER JOIN kelompokstafmedik_m ksm ON ksm.id = mksm.objectkelompokstafmedikfk"));
    // The price test removes null prices along with zero ones. The bill is joined here as sp, and
    // the standing condition is given that alias, so the two must stay in step.
    query.periodAsSent(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .where(CountedReceipts::standing(QStringLiteral("sp")))
        .where(QStringLiteral("pp.hargajual <> 0"));
    // Both texts can be empty, and an empty one must not reach where() as a condition.
    if (!productGroups.isEmpty())
        query.where(productGroups);
    if (!departmentCondition.isEmpty())
        query.where(departmentCondition);
    // The room filter applies to the visit's room, so a patient whose last room is elsewhere can
    // still be listed under the room asked for.
    query.filter(QStringLiteral("ru2.id = ?"), idRuangan)
        .filter(QStringLiteral("kps.id = ?"), idKelompok)
        .filter(QStringLiteral("ksm.id = ?"), idKsm)
        .tail(QStringLiteral("ORDER BY ksm.kelompokstafmedik, ksm.id, ru2.namaruangan, pd.noregistrasi, pp.norec"));
    return query;
}
