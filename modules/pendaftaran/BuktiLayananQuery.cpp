/*
 * Builds the SQL text and the bound values for the service proofs of a registration; running the
 * query is left to the caller. The SELECT and JOIN parts are put together from shared fragments
 * that meet through fixed table aliases, and QueryBuilder then adds the conditions, the values and
 * the sort order. Registration, room and procedure proofs start from a registration number, while
 * the list proofs and the fee sums start from service row ids that serviceRowIds() splits out of
 * one string. Text and values belong together, since each "?" takes its value by position.
 */
#include "modules/pendaftaran/BuktiLayananQuery.h"

#include "data/FirstAddress.h"
#include "data/QueryBuilder.h"
#include "text/Failure.h"

#include <utility>

namespace {

// The product of deposits paid in advance: money held, not a service given.
const QString NotDeposit = QStringLiteral("pro.id <> 402611");

// Equal service times keep the order the rows were recorded in.
const QString BuktiLayananQueryByServiceTime = QStringLiteral(" ORDER BY tp.tglpelayanan, tp.norec");

// Marks a room selector that carries the record key of one visit instead of a room id; room()
// tests for it and strips it.
const QString RadiologyOrder = QStringLiteral("ORDERRADIOLOGI");

// The doctor recorded on the service row (role 4); of several, the first recorded.
const QString ServiceRowDoctor = QStringLiteral(
    "(SELECT pg.namalengkap FROM pelayananpasienpetugas_t p3"
    " INNER JOIN pegawai_m pg ON p3.objectpegawaifk = pg.id"
    " WHERE p3.pelayananpasien = tp.norec AND p3.objectjenispetugaspefk = 4"
    " ORDER BY p3.norec LIMIT 1)");

// On inpatient wards (department 16) the doctor of the service, elsewhere the visit's.
const QString WardOrVisitDoctor =
    QStringLiteral("CASE WHEN ru.objectdepartemenfk = 16 THEN ") + ServiceRowDoctor
    + QStringLiteral(" ELSE pp.namalengkap END");

// A value of the service row's fee component 94; NULL without one.
QString component94(const char *column)
{
    // The COALESCE turns an empty amount into 0, but it sits inside the subselect, so a service
    // row without the component still yields NULL. Sorting by norec makes separate calls for price
    // and discount read the same detail row. The column name is put into the text because a
    // placeholder can stand for a value only, not for a column.
    return QStringLiteral("(SELECT COALESCE(ppd.%1, 0) FROM pelayananpasiendetail_t ppd"
                          " WHERE ppd.pelayananpasien = tp.norec AND ppd.komponenhargafk = 94"
                          " ORDER BY ppd.norec LIMIT 1)")
        .arg(QLatin1String(column));
}

// Amounts go to the report as the database's decimal text, so they print to the rupiah. A
// line without a unit price of its own is priced at its selling price, and so is its amount.
const QString BuktiLayananQueryUnitPrice = QStringLiteral("COALESCE(tp.hargasatuan, tp.hargajual)::text AS hargasatuan");
// With no hargasatuan, a hargajual of 50000 and a jumlah of 3, the line shows a unit price of
// 50000 and a total of 150000. The fallback has to match the one in the unit price, or the two
// columns would disagree. The discount is not taken off here.
const QString BuktiLayananQueryLineTotal =
    QStringLiteral("(COALESCE(tp.hargasatuan, tp.hargajual) * tp.jumlah)::text AS total");
const QString Quantity = QStringLiteral("tp.jumlah::text AS jumlah");
const QString BirthDateText = QStringLiteral("to_char(ps.tgllahir, 'DD-MM-YYYY') AS tglKelahiran");
// A registration without a payer prints "-"; the alias rek comes from the shared joins below.
const QString Payer = QStringLiteral("COALESCE(rek.namarekanan, '-') AS namapenjamin");

// These joins refer to apdp and pd, so they must follow the text that introduces both. They are
// LEFT joins, but a visit without services still drops out of the results: its pro.id is NULL, and
// the NotDeposit comparison with NULL is not true.
const QString BuktiLayananQueryServices = QStringLiteral(
    " LEFT JOIN pelayananpasien_t tp ON tp.noregistrasifk = apdp.norec"
    " LEFT JOIN produk_m pro ON tp.produkfk = pro.id"
    " LEFT JOIN kelas_m ks ON apdp.objectkelasfk = ks.id"
    " LEFT JOIN asalrujukan_m ar ON apdp.objectasalrujukanfk = ar.id"
    " LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk"
    " LEFT JOIN kamar_m kmr ON apdp.objectkamarfk = kmr.id");

// ru2 is the room of the visit itself. The alias ru is joined separately by each query and means a
// different room from one to the next.
const QString BuktiLayananQueryVisitRoom = QStringLiteral(" INNER JOIN ruangan_m ru2 ON ru2.id = apdp.objectruanganfk");

// The registration proof and the per-procedure proof: one select, two ways to read the
// doctor and the last room.
QString registrationHead(const QString &doctorJoin, const QString &roomJoin, const QString &amounts)
{
    // The caller's doctorJoin must define pp and its roomJoin must define ru, as the column list
    // reads both. They are placed after apdp because they may refer to it. The amounts text
    // follows the unit price directly, so it has to be empty or start with a comma.
    return QStringLiteral(
               "SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ps.namapasien, pd.tglregistrasi,"
               " jk.reportdisplay AS jk, ru2.namaruangan AS ruanganperiksa, ru.namaruangan AS ruangakhir,"
               " pp.namalengkap AS namadokter, kp.kelompokpasien, tp.produkfk, pro.namaproduk, ")
        + Quantity + u',' + u' ' + BuktiLayananQueryUnitPrice + amounts
        + QStringLiteral(", ks.namakelas, ar.asalrujukan, ") + Payer
        + QStringLiteral(", kmr.namakamar"
                         " FROM pasiendaftar_t pd"
                         " INNER JOIN pasien_m ps ON pd.nocmfk = ps.id"
                         " INNER JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id"
                         " INNER JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id"
                         " INNER JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec ")
        + roomJoin + u' ' + doctorJoin + BuktiLayananQueryServices + BuktiLayananQueryVisitRoom;
}

// The three list proofs share their rows; they differ in how a line is priced and
// which doctor it names.
enum class ListForm { ServiceRows, FeeComponent, Surgery };

// Columns and joins are built side by side, and a form's choice in one half must be matched in the
// other. A column whose alias is not joined makes the database reject the whole query.
QString listHead(ListForm form)
{
    const bool plain = form == ListForm::ServiceRows;
    QString columns = QStringLiteral(
        "SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ");
    if (form != ListForm::Surgery)
        columns += BirthDateText + QStringLiteral(", ");
    // The second doctor expression reads ru and pp, and pp is joined below only for the forms that
    // use it.
    columns += QStringLiteral("ps.namapasien, apdp.tglregistrasi, jk.reportdisplay AS jk,"
                              " ru2.namaruangan AS ruanganperiksa, ru.namaruangan AS ruangakhir, ")
        + (plain ? ServiceRowDoctor : WardOrVisitDoctor)
        + QStringLiteral(" AS namadokter, kp.kelompokpasien, tp.produkfk, pro.namaproduk, ") + Quantity
        + QStringLiteral(", ");
    // A component fee of 20000 with a quantity of 3 gives a total of 60000. Without component 94
    // the price is NULL, and so is the total.
    if (form == ListForm::FeeComponent) {
        // The line's total is its fee times its quantity, so the proof adds up what it lists.
        columns += component94("hargajual") + QStringLiteral("::text AS hargasatuan, ")
            + component94("hargadiscount") + QStringLiteral("::text AS diskon, (")
            + component94("hargajual") + QStringLiteral(" * tp.jumlah)::text AS total");
    } else {
        // The discount is listed as recorded, with 0 for none; it is not multiplied by the
        // quantity as it is in room() and perProcedure().
        columns += BuktiLayananQueryUnitPrice + QStringLiteral(", COALESCE(tp.hargadiscount, 0)::text AS diskon, ") + BuktiLayananQueryLineTotal;
    }
    columns += QStringLiteral(", ks.namakelas, ar.asalrujukan, tp.tglpelayanan, ") + Payer;
    columns += form == ListForm::FeeComponent ? QStringLiteral(", COALESCE(kmr.namakamar, '-') AS namakamar")
                                              : QStringLiteral(", kmr.namakamar");
    // pg1 and ks1 are the doctor and class of the registration, not of the visit; their joins
    // below depend on the same flag.
    if (plain)
        columns += QStringLiteral(", pg1.namalengkap AS dktrdpjp, ks1.namakelas AS namakelas_pd");
    if (form != ListForm::Surgery)
        columns += QStringLiteral(", alm.alamatlengkap");

    QString joins = QStringLiteral(
        " FROM pasiendaftar_t pd"
        " INNER JOIN pasien_m ps ON pd.nocmfk = ps.id"
        " INNER JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id"
        " INNER JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id"
        " INNER JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec");
    // For plain rows ru is the registration's last room. For the other two forms it is the visit's
    // room, the same one as ru2, so ruangakhir equals ruanganperiksa and the department 16 test
    // looks at the room where the service was given.
    joins += plain ? QStringLiteral(" INNER JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id")
                   : QStringLiteral(" INNER JOIN ruangan_m ru ON apdp.objectruanganfk = ru.id"
                                    " LEFT JOIN pegawai_m pp ON apdp.objectpegawaifk = pp.id");
    joins += BuktiLayananQueryServices;
    if (plain)
        joins += QStringLiteral(" LEFT JOIN kelas_m ks1 ON pd.objectkelasfk = ks1.id");
    joins += BuktiLayananQueryVisitRoom;
    if (plain)
        joins += QStringLiteral(" LEFT JOIN pegawai_m pg1 ON pg1.id = pd.objectpegawaifk");
    // Supplies the alias alm under the same condition that adds alamatlengkap above.
    if (form != ListForm::Surgery)
        joins += FirstAddress::join(QStringLiteral("alm"));
    return columns + joins;
}

// A count of 3 gives "?, ?, ?". A count of 0 gives an empty text and so "IN ()", which PostgreSQL
// does not accept; callers need at least one id.
QString buktiLayananQueryPlaceholders(qsizetype count)
{
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QStringLiteral(", "));
}

// Keeps the order of the texts, so the first "?" gets the first id.
QVariantList asValues(const QStringList &texts)
{
    QVariantList values;
    for (const QString &text : texts)
        values.append(text);
    return values;
}

// The head must already join tp and pro, because both conditions read them. An id that is listed
// twice still selects its row once, as IN only tests membership.
BuktiLayananQuery listQuery(const QString &head, const QStringList &ids, const QString &tail)
{
    QueryBuilder query(head);
    query.where(QStringLiteral("tp.norec IN (%1)").arg(buktiLayananQueryPlaceholders(ids.size())), asValues(ids));
    query.where(NotDeposit);
    query.tail(tail);
    return {query.text(), query.values()};
}

BuktiLayananQuery built(const QueryBuilder &query)
{
    return {query.text(), query.values()};
}

// Ties a fee component's id to the result column that carries its sum.
struct FeeComponent {
    int component;
    const char *column;
};

// The surgery fee components, in the order the proof prints them.
constexpr FeeComponent SurgeryFees[] = {
    {38, "jasasarana"}, {35, "jasamedis"},   {25, "jasaparamedis"},       {30, "jasaumum"},
    {21, "anestesidr"}, {22, "jasaspesialis"}, {26, "jasaperawatanastesi"}, {27, "jasaperawatinstr"},
};

} // namespace

// Here pp is the doctor of the visit and ru the last room of the registration. The empty third
// argument leaves out the discount and total columns.
BuktiLayananQuery BuktiLayananQuery::registration(const QString &noregistrasi)
{
    QueryBuilder query(registrationHead(QStringLiteral("LEFT JOIN pegawai_m pp ON apdp.objectpegawaifk = pp.id"),
                                        QStringLiteral("INNER JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id"),
                                        QString()));
    query.where(QStringLiteral("pd.noregistrasi = ?"), {noregistrasi}).where(NotDeposit).tail(BuktiLayananQueryByServiceTime);
    return built(query);
}

// One registration's services in one room, or in one radiology order. In this query ru is joined
// on objectruanganasalfk, so ruangakhir carries that room. The inner join to pg1 means that a
// registration without a doctor of its own returns no rows. The discount is multiplied by the
// quantity: 5000 on 3 pieces gives 15000.
BuktiLayananQuery BuktiLayananQuery::room(const QString &noregistrasi, const QString &roomSelector)
{
    QueryBuilder query(
        QStringLiteral("SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ") + BirthDateText
        + QStringLiteral(", ps.namapasien, apdp.tglregistrasi, jk.reportdisplay AS jk,"
                         " ru2.namaruangan AS ruanganperiksa, ru.namaruangan AS ruangakhir, ")
        + ServiceRowDoctor + QStringLiteral(" AS namadokter, kp.kelompokpasien, tp.produkfk, pro.namaproduk, ")
        + Quantity + QStringLiteral(", ") + BuktiLayananQueryUnitPrice
        + QStringLiteral(", (COALESCE(tp.hargadiscount, 0) * tp.jumlah)::text AS diskon, ") + BuktiLayananQueryLineTotal
        + QStringLiteral(", ks.namakelas, ar.asalrujukan, ") + Payer
        + QStringLiteral(", kmr.namakamar, pg1.namalengkap AS dktrdpjp, alm.alamatlengkap"
                         " FROM pasiendaftar_t pd"
                         " INNER JOIN pasien_m ps ON pd.nocmfk = ps.id"
                         " LEFT JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id"
                         " LEFT JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id"
                         " LEFT JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec"
                         " LEFT JOIN ruangan_m ru ON pd.objectruanganasalfk = ru.id")
        + BuktiLayananQueryServices + BuktiLayananQueryVisitRoom
        + QStringLiteral(" INNER JOIN pegawai_m pg1 ON pg1.id = pd.objectpegawaifk")
        + FirstAddress::join(QStringLiteral("alm")));
    query.where(QStringLiteral("pd.noregistrasi = ?"), {noregistrasi});
    // A selector of ORDERRADIOLOGI followed by abc-1 is compared as apdp.norec = abc-1; without
    // the marker it is compared with the room id. The text is copied first because remove()
    // changes the string it is called on.
    if (roomSelector.startsWith(RadiologyOrder))
        query.where(QStringLiteral("apdp.norec = ?"), {QString(roomSelector).remove(RadiologyOrder)});
    else
        query.filter(QStringLiteral("ru2.id = ?"), roomSelector);
    query.where(NotDeposit).tail(BuktiLayananQueryByServiceTime);
    return built(query);
}

// Reverses the choices of registration(): pp is the registration's doctor and ru the visit's room.
// It also adds the discount for the whole quantity and the line total.
BuktiLayananQuery BuktiLayananQuery::perProcedure(const QString &noregistrasi, const QString &idRuangan,
                                                  const QString &idProduk)
{
    QueryBuilder query(registrationHead(
        QStringLiteral("LEFT JOIN pegawai_m pp ON pd.objectpegawaifk = pp.id"),
        QStringLiteral("INNER JOIN ruangan_m ru ON apdp.objectruanganfk = ru.id"),
        QStringLiteral(", (COALESCE(tp.hargadiscount, 0) * tp.jumlah)::text AS diskon, ") + BuktiLayananQueryLineTotal));
    query.where(QStringLiteral("pd.noregistrasi = ?"), {noregistrasi})
        .where(NotDeposit)
        .filter(QStringLiteral("ru2.id = ?"), idRuangan)
        .filter(QStringLiteral("tp.produkfk = ?"), idProduk)
        .tail(BuktiLayananQueryByServiceTime);
    return built(query);
}

BuktiLayananQuery BuktiLayananQuery::serviceRows(const QStringList &ids)
{
    return listQuery(listHead(ListForm::ServiceRows), ids, BuktiLayananQueryByServiceTime);
}

BuktiLayananQuery BuktiLayananQuery::feeComponent(const QStringList &ids)
{
    return listQuery(listHead(ListForm::FeeComponent), ids, BuktiLayananQueryByServiceTime);
}

BuktiLayananQuery BuktiLayananQuery::surgery(const QStringList &ids)
{
    return listQuery(listHead(ListForm::Surgery), ids, BuktiLayananQueryByServiceTime);
}

// Returns one row for all the chosen services together, since the sums have no GROUP BY. Two units
// of component 38 at 100000 add 200000 to jasasarana. A component that does not occur gives NULL
// rather than 0, because its CASE has no ELSE.
BuktiLayananQuery BuktiLayananQuery::feeSums(const QStringList &ids)
{
    QStringList sums;
    // The first arg() fills %1 with the id and the second fills %2 with the column name; both come
    // from the constant table, not from a request.
    for (const auto &[component, column] : SurgeryFees)
        sums.append(QStringLiteral("SUM(CASE WHEN ppd.komponenhargafk = %1 THEN ppd.hargajual * ppd.jumlah END)::text AS %2")
                        .arg(component)
                        .arg(QLatin1String(column)));
    const QString head = QStringLiteral("SELECT ") + sums.join(QStringLiteral(", "))
        + QStringLiteral(" FROM pasiendaftar_t pd"
                         " INNER JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec"
                         " LEFT JOIN pelayananpasien_t tp ON tp.noregistrasifk = apdp.norec"
                         " LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = tp.norec"
                         " LEFT JOIN produk_m pro ON tp.produkfk = pro.id");
    // The product join in the head is there for the deposit condition that listQuery() adds. The
    // tail is empty because a single row needs no sorting.
    return listQuery(head, ids, QString());
}

// Splits "a|b|c" into three ids. An empty list is refused here, so the result has at least one
// entry, as the IN condition requires. Empty parts are kept: "a||b" gives three entries, the
// middle one blank.
QStringList BuktiLayananQuery::serviceRowIds(const QString &list)
{
    if (list.isEmpty())
        throw Failure(QStringLiteral("service proof: no service row was chosen"), Failure::InvalidArgument);
    return list.split(u'|');
}

// Reads the same table as feeSums(), so names and selected columns keep the same order when a fee
// is added or moved.
const QStringList &BuktiLayananQuery::feeSumColumns()
{
    static const QStringList columns = [] {
        QStringList names;
        for (const FeeComponent &fee : SurgeryFees)
            names.append(QString::fromLatin1(fee.column));
        return names;
    }();
    return columns;
}
