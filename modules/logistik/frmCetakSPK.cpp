/*
 * Prints the work order letter of one procurement order. A single query brings the order, its
 * lines, the supplier and the signer; its rows are bound to the report, and the first row also
 * supplies the contract number and the signature block. Binding comes first, since the later steps
 * read the returned row or refer to the bound columns.
 */
#include "modules/logistik/frmCetakSPK.h"

#include "data/Recordset.h"
#include "modules/logistik/LineNumberColumn.h"
#include "modules/logistik/ProcurementColumns.h"
#include "printing/compose/FramedAmountWords.h"
#include "printing/compose/ReportTexts.h"

namespace {

// pg is the ordering employee, spk the work-order signer.
const QString WorkOrder =
    QStringLiteral(
        "SELECT %4, so.keteranganlainnya, so.noorderhps, so.tglvalidasi, so.nourutlogin, so.keterangankeperluan,"
        " so.noorder, so.keterangankeperluan AS keterangankeperluan2, so.noorderintern, so.tglorder,"
        " so.keteranganorder, so.nokontrakspk, so.noorderrfq, so.namarekanansales, so.alamat,"
        " so.alamattempattujuan, so.keteranganorder || ' ELMB RK THN ' || so.noorderrfq AS judul,"
        " pr.namaproduk, so.totalbiayakirim::text AS totalbiayakirim, ss.satuanstandar,"
        " op.hargasatuan::text AS hargasatuan, op.qtyproduk, op.hargadiscount::text AS hargadiscount,"
        " op.hargappn::text AS hargappn, so.tglkontrak,"
        " %1::text AS persendisc, %2::text AS persenppn, %3::text AS total,"
        " pg.namalengkap, spk.namalengkap AS pegawaispk, COALESCE(pg.nippns, '-') AS nippns,"
        " COALESCE(spk.nippns, '-') AS nippns_spk, rk.namarekanan, rk.alamatlengkap, op.deskripsiprodukquo,"
        " COALESCE(mj.objectjabatanppkfk::text, '-') AS objectjabatanppkfk,"
        " COALESCE(jp.namajabatan, '-') AS jabatanppk, COALESCE(jb.namajabatan, '-') AS namajabatan"
        " FROM strukorder_t so"
        " LEFT JOIN orderpelayanan_t op ON op.strukorderfk = so.norec"
        " LEFT JOIN produk_m pr ON pr.id = op.objectprodukfk"
        " LEFT JOIN satuanstandar_m ss ON ss.id = op.objectsatuanstandarfk"
        " LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk"
        " LEFT JOIN pegawai_m spk ON spk.id = so.objectpegawaispkfk"
        " LEFT JOIN rekanan_m rk ON rk.id = so.objectrekananfk"
        " LEFT JOIN mapjabatanppktopegawai_m mj ON mj.objectpegawaifk = spk.id"
        " LEFT JOIN jabatanppk_m jp ON jp.id = mj.objectjabatanppkfk"
        " LEFT JOIN jabatan_m jb ON jb.id = spk.objectjabatanstrukturalfk"
        " WHERE so.norec = ?"
        " ORDER BY op.norec, jp.id")
        .arg(ProcurementColumns::discountAmount(), ProcurementColumns::vatAmount(),
             ProcurementColumns::lineAmount(QStringLiteral("op.qtyproduk")),
             LineNumberColumn(QStringLiteral("op.norec"), QStringLiteral("op.norec, jp.id")));

} // namespace

void frmCetakSPK::Cetak(const QString &strNorec, const QString &view)
{
    printDocument(QStringLiteral("crSuratPerintahKerja"), view, [&](ReportDesigner &report) {
        // The lines are outer joined, so an order without lines still gives one row, and first is
        // at its end only when no order has this key. The title judul is built with ||, so it is
        // null as soon as keteranganorder or noorderrfq is null.
        const Recordset first = bindOrder(report, WorkOrder, strNorec);
        using ReportTexts::FieldOrDash;
        setTexts(report, {{QStringLiteral("txtNoKontrak"), FieldOrDash(first, QStringLiteral("nokontrakspk"))}});
        // This field gets its source by formula from the tglorder column of the bound rows, so
        // that column must keep its name in WorkOrder.
        report.ReportObjects().Item(QStringLiteral("tglorder2")).SetUnboundFieldSource(
            QStringLiteral("{Ado.tglorder}"));
        // These values depend on the order's signer alone and are the same in each row, so the
        // first row is enough. A signer without a number prints as "NIP : -", since the query
        // already turns the null into a dash.
        setTexts(report, {
            {QStringLiteral("txtNama"), FieldOrDash(first, QStringLiteral("pegawaispk"))},
            {QStringLiteral("txtNip"), QStringLiteral("NIP : ") + FieldOrDash(first, QStringLiteral("nippns_spk"))},
            {QStringLiteral("txtJabatan"), FieldOrDash(first, QStringLiteral("namajabatan"))},
        });
        // The query returns a total per line and no sum of them, so the words rest on sumTotal in
        // the report. The layout must keep all three names used here.
        FramedAmountWords::onFormat(report, QStringLiteral("Section11"), QStringLiteral("sumTotal"),
                                    QStringLiteral("txtTerbilang"));
    });
}
