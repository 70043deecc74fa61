#include "modules/gizi/MealLabelQuery.h"

#include "modules/gizi/DietOrderList.h"
#include "text/LabelRows.h"

namespace {

// The meal kinds are compared without regard to case, as the hospital database's collation
// compares them; a snack in the afternoon is served with the evening meal.
const QString Columns = QStringLiteral(
    "SELECT pd.noregistrasi, sk.nokirim, sk.qtyproduk AS qtykirim, op.keteranganlainnya AS keteranganlainnyakirim,"
    " op.qtyprodukinuse AS cc, op.jumlah AS volume, pd.tglregistrasi,"
    " to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, to_char(ps.tgllahir, 'YYYY/MM/DD') AS \"tgllahirNew\","
    " ps.namapasien, ps.nocm, ru.namaruangan AS ruanganasal, jw.jeniswaktu, jd.jenisdiet, op.qtyproduk,"
    " kls.namakelas, kd.kategorydiet, to_char(so.tglpelayananawal, 'DD-MM-YYYY') AS tglorder,"
    " CASE lower(jw.jeniswaktu) WHEN 'pagi' THEN '09:00' WHEN 'siang' THEN '14:00' WHEN 'sore' THEN '19:00'"
    " WHEN 'snack pagi' THEN '12:00' WHEN 'snack sore' THEN '19:00' END AS jammakan,"
    // The diet category shows only beside a remark; a NULL diet or category leaves no remark.
    " jd.jenisdiet || ', ' || CASE WHEN op.keteranganlainnya IS NULL THEN '-'"
    " ELSE op.keteranganlainnya || ' ' || kd.kategorydiet END AS keterangan");

const QString Joins = QStringLiteral(
    " FROM orderpelayanan_t op"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = op.noregistrasifk"
    " INNER JOIN ruangan_m ru ON ru.id = op.objectruanganfk"
    " INNER JOIN pasien_m ps ON ps.id = op.nocmfk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN strukorder_t so ON so.norec = op.strukorderfk"
    " LEFT JOIN strukkirim_t sk ON sk.norec = op.strukkirimfk"
    " INNER JOIN jeniswaktu_m jw ON jw.id = op.objectjeniswaktufk"
    " INNER JOIN jenisdiet_m jd ON jd.id = op.objectjenisdietfk"
    " INNER JOIN kategorydiet_m kd ON kd.id = op.objectkategorydietfk"
    " LEFT JOIN kelas_m kls ON kls.id = op.objectkelasfk");

// Every label row is a copy of its order's row: the copies come from one bound count.
const QString MealLabelQueryCopies = QStringLiteral(" CROSS JOIN generate_series(1, CAST(? AS integer)) AS salinan(nomor)");

} // namespace

LabelQuery MealLabelQuery::of(const QString &Noregistrasi, const QString &qty)
{
    const DietOrderList orders = DietOrderList::fromNoregistrasi(Noregistrasi);
    const int sets = LabelRows::fromQty(qty);
    LabelQuery query{Columns + Joins + MealLabelQueryCopies + QStringLiteral(" WHERE ") + orders.condition(QStringLiteral("op.norec"))
                         + QStringLiteral(" ORDER BY salinan.nomor, op.norec"),
                     {sets}};
    for (const QString &recordNumber : orders.recordNumbers())
        query.values << recordNumber;
    return query;
}
