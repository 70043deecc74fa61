/*
 * Prints the request proposal of an order from a query built on the shared proposal text, to which
 * this code adds its own columns and the joins for the officer. The rows are bound first, then the
 * proposal line, and last the signature block is filled from the first row.
 */
#include "modules/logistik/frmCetakUsulanPermintaanBarang.h"

#include "data/Recordset.h"
#include "modules/logistik/ProcurementColumns.h"

namespace {

// pt is the order's officer. The header's need date is tglkebutuhan, the line's
// tglkebutuhan2. A price never entered counts 0 in a line's total.
const QString RequestProposal = ProcurementColumns::proposal(
    QStringLiteral("pg.nippns, so.objectpetugasfk"),
    QStringLiteral(
        "ru2.id AS ruidtujuan, so.totalhargasatuan::text AS totalhargasatuan, so.status, pr.kdproduk, pr.namaproduk,"
        " ss.satuanstandar, op.qtyproduk, op.hargasatuan::text AS hargasatuan, op.hargadiscount::text AS hargadiscount,"
        " COALESCE(op.hargappn, 0)::text AS hargappn, %1::text AS persendisc, %2::text AS persenppn,"
        " %3::text AS total,"
        " op.tglpelayananakhir AS tglkebutuhan2, op.deskripsiprodukquo AS spesifikasi, pr.id AS prid,"
        " pt.namalengkap, COALESCE(pt.nippns, '') AS nippetugas, COALESCE(jb.namajabatan, '') AS namajabatan")
        .arg(ProcurementColumns::discountAmount(), ProcurementColumns::vatAmount(),
             ProcurementColumns::lineAmount(QStringLiteral("op.qtyproduk"))),
    QStringLiteral("LEFT JOIN pegawai_m pt ON pt.id = so.objectpetugasfk"
                   " LEFT JOIN jabatan_m jb ON jb.id = pt.objectjabatanstrukturalfk"));

} // namespace

void frmCetakUsulanPermintaanBarang::Cetak(const QString &strNorec, const QString &view)
{
    printDocument(QStringLiteral("crUsulanPermintaanBarangJasa"), view, [&](ReportDesigner &report) {
        const Recordset first = bindOrder(report, RequestProposal, strNorec);
        bindProposalLine(report);
        // Fields need a current row, so each read below is guarded by this flag.
        const bool officer = !first.eof();
        // Null both when the query gave no row and when the order has no officer, as pt is outer
        // joined; either way a dash is printed.
        const QVariant name = officer ? first.field(QStringLiteral("namalengkap")) : QVariant();
        // With no row at all the block reads "-", "NIP : -" and an empty position.
        setTexts(report, {
            {QStringLiteral("txtNama"), name.isNull() ? QStringLiteral("-") : name.toString()},
            {QStringLiteral("txtNip"),
             QStringLiteral("NIP : ") +
                 (officer ? first.field(QStringLiteral("nippetugas")).toString() : QStringLiteral("-"))},
            {QStringLiteral("txtJabatan"), officer ? first.field(QStringLiteral("namajabatan")).toString() : QString()},
        });
    });
}
