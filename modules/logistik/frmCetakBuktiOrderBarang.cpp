/*
 * Prints one goods order from a single joined query, with up to four signers looked up by employee
 * id. The query text is built once, and its only bound value is the order's key. The other tables
 * hang on the order by left joins, so a missing product, unit, room or employee leaves empty
 * columns instead of removing the row. The sort given to LineNumberColumn repeats the ORDER BY;
 * change both together, or the numbers no longer follow the printed order.
 */
#include "modules/logistik/frmCetakBuktiOrderBarang.h"

#include "modules/logistik/LineNumberColumn.h"
#include "modules/logistik/SignatoryLookup.h"

namespace {

// One row per order line, by product name; an order without lines gives its header once.
// Each line shows its own price; the description composed of the kind of request, the
// room and the date is a column of its own beside the order's remark.
const QString OrderLines = QStringLiteral(
    "SELECT %1, so.tglorder, so.noorder, jp.name, ru2.namaruangan AS ruangantujuan, so.keteranganorder,"
    " ru.namaruangan AS ruangan, 'KA. ' || dp.namadepartemen AS kepalabagian, pg.namalengkap,"
    " jp.name || ' ' || ru.namaruangan || ' Tgl ' || to_char(so.tglorder, 'DD-MM-YYYY HH24:MI')"
    " AS keteranganorderlengkap,"
    " pr.id AS idproduk, pr.kdproduk AS kdsirs, pr.namaproduk, ss.satuanstandar, op.qtyproduk,"
    " op.hargasatuan::text AS hargasatuan, (op.hargasatuan * op.qtyproduk)::text AS total"
    " FROM strukorder_t so"
    " LEFT JOIN orderpelayanan_t op ON op.strukorderfk = so.norec"
    " LEFT JOIN produk_m pr ON pr.id = op.objectprodukfk"
    " LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk"
    " LEFT JOIN jenis_permintaan_m jp ON jp.id = so.jenispermintaanfk"
    " LEFT JOIN ruangan_m ru ON ru.id = so.objectruanganfk"
    " LEFT JOIN ruangan_m ru2 ON ru2.id = so.objectruangantujuanfk"
    " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
    " LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk"
    " WHERE so.norec = ?"
    " ORDER BY pr.namaproduk, op.norec")
                               .arg(LineNumberColumn(QStringLiteral("op.norec"),
                                                     QStringLiteral("pr.namaproduk, op.norec")));

} // namespace

// The first parameter is unnamed because its value is not used. The four employees come before
// their positions in two groups, approver and requester, then M1 and M2; since every argument is a
// string, a swapped pair still compiles.
void frmCetakBuktiOrderBarang::Cetak(const QString &, const QString &strNoKirim, const QString &pegawaiMenyetujui,
                                     const QString &pegawaiMeminta, const QString &jabatanMenyetujui,
                                     const QString &jabatanMeminta, const QString &pegawaiM1,
                                     const QString &pegawaiM2, const QString &jabatanM1, const QString &jabatanM2,
                                     const QString &view, const QString &strUser)
{
    // The lambda holds the arguments by reference, so it may run only while this call lasts.
    printDocument(QStringLiteral("cr_BuktiOrderBarang"), view, [&](ReportDesigner &report) {
        const Signatory approver = SignatoryLookup::find(pegawaiMenyetujui);
        const Signatory requester = SignatoryLookup::find(pegawaiMeminta);
        const Signatory first = SignatoryLookup::find(pegawaiM1);
        const Signatory second = SignatoryLookup::find(pegawaiM2);

        // A line without a price keeps an empty price and total, as SQL arithmetic on null gives
        // null; a price of 1500 and a quantity of 4 give 6000.
        bindQuery(report, OrderLines, {strNoKirim});
        setTexts(report, {{QStringLiteral("txtUser"), strUser}});
        setSignatory(report, QStringLiteral("Menyetujui"), approver, jabatanMenyetujui);
        setSignatory(report, QStringLiteral("Meminta"), requester, jabatanMeminta);
        setSignatory(report, QStringLiteral("M1"), first, jabatanM1);
        setSignatory(report, QStringLiteral("M2"), second, jabatanM2);
    });
}
