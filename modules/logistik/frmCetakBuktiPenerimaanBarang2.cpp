/*
 * Prints the proof of one goods receipt with its realisation dates and three signature blocks. The
 * query is assembled once from shared goods receipt fragments and the two percentages made here,
 * and Cetak binds it with the receipt's key. All the fragments go in through one arg call, so
 * inserted text is not searched again for markers. A column added to the select list will normally
 * need a place in the GROUP BY too.
 */
#include "modules/logistik/frmCetakBuktiPenerimaanBarang2.h"

#include "modules/logistik/GoodsReceiptColumns.h"
#include "modules/logistik/LineNumberColumn.h"
#include "modules/logistik/SignatoryLookup.h"

namespace {

// A share of the receipt's goods value in percent; 0 when the share was never entered
// or the receipt has no goods value.
QString percentOfGoods(const char *column)
{
    // The zero test comes before the division and keeps it from dividing by zero: a discount of 50
    // on goods worth 1000 gives 5, and on goods worth 0 gives 0. The column name is pasted into
    // the SQL, not bound, so it must be a fixed name of an sp column.
    return QStringLiteral("(CASE WHEN sp.%1 IS NULL OR sp.totalhargasatuan = 0 THEN 0"
                          " ELSE sp.%1 * 100 / sp.totalhargasatuan END)::text")
        .arg(QLatin1String(column));
}

// The receipt's lines with its header; a receipt without lines gives its header once.
// Grouping with the line's own key keeps two equal lines apart, while a line reached
// through two realisations of one date comes out once.
const QString ReceiptProof = QStringLiteral(
    "SELECT %6, sp.nostruk, sp.nofaktur, to_char(sp.tglstruk, 'DD-MM-YYYY') AS tglstruk, sp.tglspk,"
    " to_char(sp.tglfaktur, 'DD-MM-YYYY') AS tglfaktur, to_char(sp.tglkontrak, 'DD-MM-YYYY') AS tglkontrak,"
    " to_char(sr.tglrealisasi, 'DD-MM-YYYY') AS tglrealisasi, COALESCE(ap.asalproduk, '-') AS asalproduk,"
    " %1 AS persendiskon, %2 AS persenppn, COALESCE(rk.namarekanan, '-') AS rekanan, pr.id AS idproduk,"
    " pr.namaproduk, ss.satuanstandar, sp.totalharusdibayar::text AS totalharusdibayar, %3::text AS harga,"
    " spd.qtyproduk, %4 AS gudang, sp.keteranganambil, COALESCE(sp.nokontrak, '-') AS nokontrak,"
    " COALESCE(sp.nosppb, '-') AS nosppb, sp.keteranganambil AS keteranganambil2,"
    " (spd.qtyproduk * %3)::text AS subtotal"
    " %5"
    " LEFT JOIN riwayatrealisasi_t rr ON rr.penerimaanfk = sp.norec"
    " LEFT JOIN strukrealisasi_t sr ON sr.norec = rr.objectstrukrealisasifk"
    " WHERE sp.norec = ?"
    " GROUP BY sp.nostruk, sp.nofaktur, sp.tglstruk, sp.tglspk, sp.tglfaktur, sp.tglkontrak, ap.asalproduk,"
    " rk.kdrekanan, rk.namarekanan, ru.kdruangan, ru.namaruangan, sp.keteranganambil, sp.totaldiscount,"
    " sp.totalhargasatuan, sp.totalppn, pr.id, ss.satuanstandar, sp.totalharusdibayar, spd.hargasatuan,"
    " spd.hargadiscount, spd.hargappn, pr.namaproduk, spd.qtyproduk, sp.nokontrak, sp.nosppb, sr.tglrealisasi,"
    " spd.norec"
    " ORDER BY pr.namaproduk, spd.norec, sr.tglrealisasi")
                                   .arg(percentOfGoods("totaldiscount"), percentOfGoods("totalppn"),
                                        GoodsReceiptColumns::price(), GoodsReceiptColumns::store(),
                                        GoodsReceiptColumns::linesFrom(),
                                        LineNumberColumn(QStringLiteral("spd.norec"),
                                                         QStringLiteral("pr.namaproduk, spd.norec, sr.tglrealisasi")));

} // namespace

// jabatan1 belongs to the receiver and jabatan2 to the hander-over, the order in which the two
// employees are passed. The unnamed parameter is not used.
void frmCetakBuktiPenerimaanBarang2::Cetak(const QString &view, const QString &strNores, const QString &Penerima,
                                           const QString &Penyerah, const QString &pegawaiMengetahui,
                                           const QString &jabatan1, const QString &jabatan2,
                                           const QString &jabatanMengetahui, const QString &, const QString &strUser)
{
    printDocument(QStringLiteral("cr_BuktiPenerimaanBarang"), view, [&](ReportDesigner &report) {
        const Signatory receiver = SignatoryLookup::find(Penerima);
        const Signatory official = SignatoryLookup::find(pegawaiMengetahui);
        const Signatory handerOver = SignatoryLookup::find(Penyerah);

        // A line with realisations on 3 May, 3 May and 7 May comes out as two rows, one per date.
        // Dates are printed as text, but the sort uses the qualified sr.tglrealisasi, so these
        // rows follow the calendar and not the day-first text.
        bindQuery(report, ReceiptProof, {strNores});
        setTexts(report, {{QStringLiteral("txtUser"), strUser}});
        // The object tglrealisasi2 has no column of its own name, so its source is given in full.
        report.ReportObjects().Item(QStringLiteral("tglrealisasi2")).SetUnboundFieldSource(
            QStringLiteral("{Ado.tglrealisasi}"));
        bindFields(report, {QStringLiteral("subtotal")}, QStringLiteral("Ado"));
        setSignatory(report, QStringLiteral("Penerima"), receiver, jabatan1);
        setSignatory(report, QStringLiteral("Penyerah"), handerOver, jabatan2);
        setSignatory(report, QStringLiteral("Mengetahui"), official, jabatanMengetahui);
    });
}
