#include "modules/logistik/frmCetakUsulanPelaksanaanKegiatan.h"

#include "data/Koneksi.h"
#include "data/Recordset.h"
#include "modules/logistik/ProcurementColumns.h"
#include "text/Failure.h"
#include "text/Protected.h"

namespace {

// upk is the employee who answers for the verification. The header's need date is
// tglkebutuhan, the line's tglkebutuhan2; the second hargappn is hargappn2. A price never
// entered counts 0 in a line's totals. The proposal has no room for a discount column: it
// prints the price net of the discount (harganetto) beside the VAT of the full price.
const QString ActivityProposal = ProcurementColumns::proposal(
    QString(),
    QStringLiteral(
        "op.hargasatuan::text AS hargasatuan, op.hargadiscount::text AS hargadiscount, ru2.id AS ruidtujuan,"
        " so.totalhargasatuan::text AS totalhargasatuan, so.status, pr.kdproduk, pr.namaproduk, ss.satuanstandar,"
        " op.qtyproduk, op.qtyprodukkonfirmasi, COALESCE(op.hargappn, 0)::text AS hargappn,"
        " %3::text AS total, op.hargappn::text AS hargappn2, %4::text AS totalkonfirmasi,"
        " %1::text AS persendisc, %2::text AS persenppn, (%5 - %1)::text AS harganetto,"
        " op.tglpelayananakhir AS tglkebutuhan2, op.deskripsiprodukquo AS spesifikasi, pr.id AS prid,"
        " sv.noverifikasi AS noconfirm, sv.tglverifikasi AS tglconfirm, sv.objectpegawaipjawabfk AS pegawaiupkid,"
        " upk.namalengkap AS pegawaiupk, upk.nippns")
        .arg(ProcurementColumns::discountAmount(), ProcurementColumns::vatAmount(),
             ProcurementColumns::lineAmount(QStringLiteral("op.qtyproduk")),
             ProcurementColumns::lineAmount(QStringLiteral("op.qtyprodukkonfirmasi")), ProcurementColumns::price()),
    QStringLiteral("LEFT JOIN strukverifikasi_t sv ON sv.norec = so.objectsrukverifikasifk"
                   " LEFT JOIN pegawai_m upk ON upk.id = sv.objectpegawaipjawabfk"));

// The hospital's signer of the proposals: employee 41 while a functional position 733 or
// 140 is theirs.
const QString UsulanPelaksanaanKegiatanSigner = QStringLiteral(
    "SELECT namalengkap, nippns FROM pegawai_m WHERE id = 41 AND objectjabatanfungsionalfk IN (733, 140)");

} // namespace

void frmCetakUsulanPelaksanaanKegiatan::Cetak(const QString &strNorec, const QString &view)
{
    protectedStep(QStringLiteral("crUsulanPelaksanaanKegiatan, order %1").arg(strNorec), [&] {
        printDocument(QStringLiteral("crUsulanPelaksanaanKegiatan"), view, [&](ReportDesigner &report) {
            const Recordset signer = Koneksi::rowsOf(UsulanPelaksanaanKegiatanSigner);
            if (signer.eof())
                throw Failure(QStringLiteral("employee 41 holds neither functional position 733 nor 140"),
                              Recordset::NoCurrentRecord);
            bindQuery(report, ActivityProposal, {strNorec});
            bindProposalLine(report);
            const QString name = signer.field(QStringLiteral("namalengkap")).toString();
            setTexts(report, {
                {QStringLiteral("txtNama"), name},
                {QStringLiteral("txtNip"), signer.field(QStringLiteral("nippns")).toString()},
                {QStringLiteral("txtNama2"), name},
            });
        });
    });
}
