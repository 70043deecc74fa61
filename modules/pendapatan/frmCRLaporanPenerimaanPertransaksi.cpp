/*
 * Prints one summary row per receipt by passing a query, its field names and the name of the title
 * text to the inherited print.
 */
#include "modules/pendapatan/frmCRLaporanPenerimaanPertransaksi.h"

#include "modules/pendapatan/TransactionReceiptQueries.h"

frmCRLaporanPenerimaanPertransaksi::frmCRLaporanPenerimaanPertransaksi() = default;

void frmCRLaporanPenerimaanPertransaksi::CetakLaporanPenerimaanPertransaksi(
    const QString &idKasir, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
    const QString &idDokter, const QString &view, const QString &strIdPegawai)
{
    // The doctor comes before the room here, the reverse of this method's own parameters. Both are
    // strings, so putting them in the wrong order would compile and filter each column by the
    // other's value.
    const QueryBuilder rows = TransactionReceiptQueries::summary({tglAwal, tglAkhir, idDokter, idRuangan, idKasir});
    // idKasir has already narrowed the query; the name printed in txtPegawai is strIdPegawai,
    // which has no effect on the rows.
    print({QStringLiteral("crPenerimaanPertransaksi"),
           {QStringLiteral("kasir"), QStringLiteral("tglsbm"), QStringLiteral("namaruangan"),
            QStringLiteral("jenistransaksi"), QStringLiteral("nocm"), QStringLiteral("noregistrasi"),
            QStringLiteral("namapasien"), QStringLiteral("kelompokpasien"), QStringLiteral("totaldibayar"),
            QStringLiteral("hutangPenjamin"), QStringLiteral("totalharusdibayar"), QStringLiteral("tunai"),
            QStringLiteral("nontunai")},
           QStringLiteral("LaporanPenerimaan"), false, QStringLiteral("txtPegawai")},
          rows.text(), rows.values(), strIdPegawai, tglAwal, tglAkhir, view);
}
