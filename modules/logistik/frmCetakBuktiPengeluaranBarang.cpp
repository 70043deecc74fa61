/*
 * Prints the proof of one goods issue, its lines by product name and three signature blocks. The
 * query joins shared issue fragments with the receipt each line was taken from, and the issue's
 * key is its only bound value. Cetak looks up the signers first, then binds the rows and fills in
 * the texts.
 */
#include "modules/logistik/frmCetakBuktiPengeluaranBarang.h"

#include "modules/logistik/GoodsIssueColumns.h"
#include "modules/logistik/LineNumberColumn.h"
#include "modules/logistik/SignatoryLookup.h"

namespace {

// The issue's lines of a quantity other than 0, by product name; an issue without such
// lines gives no row.
const QString IssueProof =
    QStringLiteral("SELECT %1, sk.tglkirim, so.tglorder, sk.nokirim, so.noorder, jp.name,"
                   " ru.namaruangan, ru2.namaruangan AS namaruangantujuan, pg.namalengkap, pr.id AS idproduk,"
                   " pr.kdproduk AS kdsirs, pr.namaproduk, ss.satuanstandar, kp.qtyproduk, kp.qtyorder,"
                   " kp.hargasatuan::text AS hargasatuan, sk.keteranganlainnyakirim, sp.tglfaktur, %2"
                   " %3"
                   " LEFT JOIN strukpelayanan_t sp ON sp.norec = kp.nostrukterimafk"
                   " WHERE sk.norec = ? AND kp.qtyproduk <> 0"
                   " ORDER BY pr.namaproduk, kp.norec")
        .arg(LineNumberColumn(QStringLiteral("kp.norec"), QStringLiteral("pr.namaproduk, kp.norec")),
             GoodsIssueColumns::roomsAndSigners(), GoodsIssueColumns::linesFrom());

} // namespace

// The employees and their positions arrive in the same order: hander-over, official, receiver. The
// signature blocks below are filled in another order, so go by the names when changing either
// list.
void frmCetakBuktiPengeluaranBarang::Cetak(const QString &view, const QString &strNoKirim,
                                           const QString &pegawaiPenyerah, const QString &pegawaiMengetahui,
                                           const QString &pegawaiPenerima, const QString &JabatanPenyerah,
                                           const QString &jabatanMengetahui, const QString &JabatanPenerima,
                                           const QString &, const QString &strUser)
{
    printDocument(QStringLiteral("cr_BuktiPengeluaranBarang"), view, [&](ReportDesigner &report) {
        const Signatory handerOver = SignatoryLookup::find(pegawaiPenyerah);
        const Signatory official = SignatoryLookup::find(pegawaiMengetahui);
        const Signatory receiver = SignatoryLookup::find(pegawaiPenerima);

        // The quantity test drops 0 and null but keeps negative quantities: lines of 5, 0 and -2
        // print as two rows.
        bindQuery(report, IssueProof, {strNoKirim});
        setTexts(report, {{QStringLiteral("txtUser"), strUser}});
        // The invoice date comes from the receipt behind each line, so it can differ from line to
        // line within one issue.
        report.ReportObjects().Item(QStringLiteral("tglfaktur2")).SetUnboundFieldSource(
            QStringLiteral("{Ado.tglfaktur}"));
        setSignatory(report, QStringLiteral("Penyerah"), handerOver, JabatanPenyerah);
        setSignatory(report, QStringLiteral("Penerima"), receiver, JabatanPenerima);
        setSignatory(report, QStringLiteral("Mengetahui"), official, jabatanMengetahui);
    });
}
