/*
 * Prints the price estimate of one procurement order with the name and number of its estimating
 * officer. One query gives everything: pegawai_m is joined twice, as pg for the ordering employee
 * and as hps for the officer, so no separate signer lookup is needed. The amounts come from
 * ProcurementColumns, which reads the alias op; renaming that alias in this query would break
 * them. The query and the order's key go through bindOrder, which returns the rows the two texts
 * are taken from.
 */
#include "modules/logistik/frmCetakHargaPerkiraanSendiri.h"

#include "data/Recordset.h"
#include "modules/logistik/LineNumberColumn.h"
#include "modules/logistik/ProcurementColumns.h"
#include "printing/compose/ReportTexts.h"

namespace {

// hps is the estimating officer. The header's need date is tglkebutuhan, the line's
// tglkebutuhan2. A price never entered counts 0 in a line's total.
const QString PriceEstimate = QStringLiteral(
    "SELECT %1, so.norec, so.tglorder, so.noorder, pg.namalengkap AS penanggungjawab, so.noorderhps, so.tglhps,"
    " so.objectpegawaihpsfk, so.tglvalidasi AS tglkebutuhan, so.alamattempattujuan, so.keteranganlainnya,"
    " so.tglvalidasi, so.noorderintern, so.keterangankeperluan, so.keteranganorder, ru.namaruangan AS ruangan,"
    " ru.id AS ruid, ru2.namaruangan AS ruangantujuan, ru2.id AS ruidtujuan,"
    " so.totalhargasatuan::text AS totalhargasatuan, so.status, pr.kdproduk, pr.namaproduk, ss.satuanstandar,"
    " op.qtyproduk, op.hargasatuan::text AS hargasatuan, op.hargadiscount::text AS hargadiscount,"
    " COALESCE(op.hargappn, 0)::text AS hargappn, %2::text AS persendisc, %3::text AS persenppn,"
    " %4::text AS total,"
    " op.tglpelayananakhir AS tglkebutuhan2, op.deskripsiprodukquo AS spesifikasi, pr.id AS prid,"
    " sv.noverifikasi AS noconfirm, sv.tglverifikasi AS tglconfirm, sv.objectpegawaipjawabfk AS pegawaiupkid,"
    " hps.namalengkap AS pegawaihps, hps.nippns"
    " FROM strukorder_t so"
    " LEFT JOIN orderpelayanan_t op ON op.strukorderfk = so.norec"
    " LEFT JOIN produk_m pr ON pr.id = op.objectprodukfk"
    " LEFT JOIN satuanstandar_m ss ON ss.id = op.objectsatuanstandarfk"
    " LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk"
    " LEFT JOIN pegawai_m hps ON hps.id = so.objectpegawaihpsfk"
    " LEFT JOIN ruangan_m ru ON ru.id = so.objectruanganfk"
    " LEFT JOIN ruangan_m ru2 ON ru2.id = so.objectruangantujuanfk"
    " LEFT JOIN strukverifikasi_t sv ON sv.norec = so.objectsrukverifikasifk"
    " WHERE so.norec = ?"
    " ORDER BY op.norec")
                                  .arg(LineNumberColumn(QStringLiteral("op.norec"), QStringLiteral("op.norec")),
                                       ProcurementColumns::discountAmount(), ProcurementColumns::vatAmount(),
                                       ProcurementColumns::lineAmount(QStringLiteral("op.qtyproduk")));

} // namespace

void frmCetakHargaPerkiraanSendiri::Cetak(const QString &strNorec, const QString &view)
{
    printDocument(QStringLiteral("crHargaPerkiraanSendiri"), view, [&](ReportDesigner &report) {
        // persendisc and persenppn hold amounts per unit, while hargadiscount and hargappn hold
        // the stored percentages. Price 2000, discount 5, VAT 11 and quantity 3 give 100, 220 and
        // a total of (2000 - 100 + 220) * 3 = 6360. The shared expressions bring their own
        // brackets, so the cast to text applies to the whole result.
        const Recordset first = bindOrder(report, PriceEstimate, strNorec);
        using ReportTexts::FieldOrDash;
        // The officer belongs to the order, not to a line, so the first row serves for both texts.
        setTexts(report, {
            {QStringLiteral("txtNama"), FieldOrDash(first, QStringLiteral("pegawaihps"))},
            {QStringLiteral("txtNip"), FieldOrDash(first, QStringLiteral("nippns"))},
        });
    });
}
