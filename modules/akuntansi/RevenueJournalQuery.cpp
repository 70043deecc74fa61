/*
 * Builds the one SELECT behind the revenue journals, with its pieces picked by the member passed
 * in. The column list and the FROM text are put together first; then come the period, the product
 * list, the standing-bill condition, the department, the room and the order. The pieces share
 * table aliases, so an alias read in the columns or the order must be joined by the FROM text for
 * that same member. The account code goes into both the select list and the recap's order, which
 * keeps the two in step.
 */
#include "modules/akuntansi/RevenueJournalQuery.h"

#include "data/CountedReceipts.h"
#include "modules/akuntansi/JournalDepartment.h"

namespace RevenueJournalQuery {

namespace {

bool isOutpatientDaily(const Member &member)
{
    return member.journal == Journal::DailyRevenue && member.care == Care::Outpatient;
}

// A service counts once: of the mapping rows that fit it, the room's own before room
// 999's, then the lowest account code.
QString mapping(const Member &member)
{
    // Only the daily mapping can fall back on room 999; the fee mapping needs a row for exactly
    // the registration's last room.
    const QString fits = member.journal == Journal::DailyRevenue
                             ? QStringLiteral("m.jpid = jp.id AND m.objectruanganfk IN (apd.objectruanganfk, 999)")
                             : QStringLiteral("m.jpid = pro.id AND m.objectruanganfk = pd.objectruanganlastfk");
    // LATERAL lets the subquery read jp, pro, apd and pd, so this text must come after their
    // joins. False sorts before true, so of rows for rooms 12 and 999 the one for 12 wins, and
    // LIMIT 1 keeps a service from appearing twice. The join is an inner one: a service that no
    // mapping row fits drops out, product type 97 included, although its account is fixed.
    return QStringLiteral(" INNER JOIN LATERAL (SELECT m.kdperkiraan, m.namaperkiraan FROM mapjurnalmanual m"
                          " WHERE m.jenis = 'Pendapatan' AND %1"
                          " ORDER BY m.objectruanganfk = 999, m.kdperkiraan, m.namaperkiraan LIMIT 1) map ON true")
        .arg(fits);
}

// The outpatient daily recap shows no patient column, yet the inner join still limits it to
// registrations that have a patient row.
bool joinsPatient(const Member &member)
{
    return member.form == Form::Detail || isOutpatientDaily(member);
}

QString revenueJournalQuerySources(const Member &member)
{
    QString text = QStringLiteral(" FROM pelayananpasien_t tp"
                                  " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = tp.noregistrasifk"
                                  " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
                                  " INNER JOIN produk_m pro ON pro.id = tp.produkfk"
                                  " INNER JOIN detailjenisproduk_m djp ON djp.id = pro.objectdetailjenisprodukfk"
                                  " INNER JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
                                  " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
                                  " LEFT JOIN ruangan_m ru2 ON ru2.id = pd.objectruanganlastfk");
    if (joinsPatient(member))
        text += QStringLiteral(" INNER JOIN pasien_m ps ON ps.id = pd.nocmfk");
    return text + mapping(member);
}

QString accountCode(const Member &member)
{
    return QStringLiteral("CASE WHEN jp.id = 97 THEN '%1' ELSE map.kdperkiraan END").arg(pharmacyAccount(member));
}

QString accountColumns(const Member &member)
{
    return accountCode(member) + QStringLiteral(" AS kdperkiraan,"
                                                " CASE WHEN jp.id = 97 THEN 'Pendt. Tindakan Ka Instalasi Farmasi'"
                                                " ELSE map.namaperkiraan END AS namaperkiraan, ");
}

// The outpatient members count a service without a price as 0; the others leave its
// amount empty. A service without a discount has none.
QString amount(const Member &member)
{
    const QString price =
        member.care == Care::Outpatient ? QStringLiteral("COALESCE(tp.hargajual, 0)") : QStringLiteral("tp.hargajual");
    // The discount is taken per unit, before the quantity: a price of 10000, a discount of 1000
    // and a quantity of 3 give 27000.
    return QStringLiteral("((%1 - COALESCE(tp.hargadiscount, 0)) * tp.jumlah)::text AS total").arg(price);
}

QString description(const Member &member)
{
    if (member.care == Care::Inpatient)
        return QStringLiteral("'Pendapatan R.Inap'");
    return member.form == Form::Recap ? QStringLiteral("'Pendapatan R.Jalan'")
                                      : QStringLiteral("'Pendapatan R. Jalan'");
}

QString room(const Member &member)
{
    // The fee recap shows the registration's last room, the same room its account is mapped by;
    // the daily recap shows the room of the visit.
    if (member.form == Form::Recap)
        return member.journal == Journal::AdministrationFee ? QStringLiteral("ru2.namaruangan")
                                                            : QStringLiteral("ru.namaruangan");
    return member.care == Care::Inpatient
               ? QStringLiteral("CASE WHEN jp.id = 97 THEN 'Farmasi' ELSE ru.namaruangan END")
               : QStringLiteral("ru.namaruangan");
}

QString columns(const Member &member)
{
    const QString shown = room(member) + QStringLiteral(" AS namaruangan, ");
    if (member.form == Form::Recap)
        return QStringLiteral("SELECT pd.noregistrasi, ") + shown + QStringLiteral("tp.produkfk, ") +
               accountColumns(member) + amount(member) + QStringLiteral(", ") + description(member) +
               QStringLiteral(" AS keterangan");
    return QStringLiteral("SELECT pd.tglregistrasi, pd.noregistrasi || '/' || ps.nocm AS regcm, ps.namapasien, ") +
           shown +
           QStringLiteral("tp.produkfk AS kode, pro.namaproduk AS layanan, tp.hargajual::text AS hargajual,"
                          " tp.jumlah::text AS jumlah, ") +
           accountColumns(member) + amount(member) + QStringLiteral(", ") + description(member) +
           QStringLiteral(" AS keterangan");
}

QString products(const Member &member)
{
    // Product 402611 appears in neither journal: the daily list excludes it and the fee list does
    // not name it.
    return member.journal == Journal::DailyRevenue ? QStringLiteral("pro.id NOT IN (402611, 10011571, 10011572)")
                                                   : QStringLiteral("pro.id IN (10011572, 10011571)");
}

// The department is always the registration's last room's. The outpatient daily members
// read 18 as every department but inpatient care (16) and bind any other number; the
// administration-fee recap binds the value; the others keep inpatient care whatever the
// value. An empty value keeps every department.
void addDepartment(QueryBuilder &query, const Member &member, const QString &idDepartemen)
{
    if (idDepartemen.isEmpty())
        return;
    if (isOutpatientDaily(member)) {
        JournalDepartment::filter(query, QStringLiteral("ru2.objectdepartemenfk"), idDepartemen);
    } else if (member.journal == Journal::AdministrationFee && member.form == Form::Recap) {
        query.where(QStringLiteral("ru2.objectdepartemenfk = ?"), {idDepartemen});
    } else {
        // A registration without a last room has a null department and fails this test.
        query.where(QStringLiteral("ru2.objectdepartemenfk = 16"));
    }
}

// The recap lists its lines under their accounts, the detail under the patient; within
// them the outpatient recap keeps the product's name order, and a service's own key
// keeps every request's order the same.
QString order(const Member &member)
{
    if (member.form == Form::Detail)
        return QStringLiteral("ORDER BY ps.namapasien, pd.noregistrasi, tp.norec");
    const QString product = isOutpatientDaily(member) ? QStringLiteral("pro.namaproduk, ") : QString();
    // The whole CASE is repeated here, and not just map.kdperkiraan, so that type 97 lines sort
    // under the fixed account they show.
    return QStringLiteral("ORDER BY ") + accountCode(member) + QStringLiteral(", ") + product +
           QStringLiteral("pd.noregistrasi, tp.norec");
}

} // namespace

QueryBuilder of(const Member &member, const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen,
                const QString &idRuangan)
{
    QueryBuilder query(columns(member) + revenueJournalQuerySources(member));
    // The "tp" handed on must stay the alias that the FROM text gives pelayananpasien_t.
    query.periodAsSent(QStringLiteral("tp.tglpelayanan"), tglAwal, tglAkhir)
        .where(products(member))
        .where(CountedReceipts::serviceOfStandingBill(QStringLiteral("tp")));
    addDepartment(query, member, idDepartemen);
    // The room is matched against the visit's room but the department against the registration's
    // last room, so one row can pass the two filters by different rooms.
    query.filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan).tail(order(member));
    return query;
}

QString pharmacyAccount(const Member &member)
{
    // Both conditions are needed: the outpatient detail takes the same code as the inpatient
    // members, and only the outpatient daily recap has its own.
    const bool outpatientRecap = isOutpatientDaily(member) && member.form == Form::Recap;
    return outpatientRecap ? QStringLiteral("41110040121001") : QStringLiteral("41120040121001");
}

} // namespace RevenueJournalQuery
