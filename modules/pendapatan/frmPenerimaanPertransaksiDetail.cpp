/*
 * Pairs the shared per-transaction detail query with the list of columns this report uses, then
 * leaves the output to the print step inherited from the base window.
 */
#include "modules/pendapatan/frmPenerimaanPertransaksiDetail.h"

#include "modules/pendapatan/TransactionReceiptQueries.h"

frmPenerimaanPertransaksiDetail::frmPenerimaanPertransaksiDetail() = default;

void frmPenerimaanPertransaksiDetail::Cetak(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                            const QString &idRuangan, const QString &idDokter, const QString &view,
                                            const QString &strIdPegawai)
{
    // The period comes first, then doctor, room and cashier, which is not the order of this
    // method's parameters. All five are strings, so a swapped pair would still compile and filter
    // on the wrong column.
    const QueryBuilder rows = TransactionReceiptQueries::detail({tglAwal, tglAkhir, idDokter, idRuangan, idKasir});
    QStringList fields;
    for (const char *field : {"kasir", "tglsbm", "namaruangan", "nocm", "noregistrasi", "namapasien",
                              "kelompokpasien", "totaldibayar", "karcis", "konsul", "tindakan", "lab", "radiologi",
                              "farmasi", "nl_laundry", "nl_jenazah", "nl_akomodasi", "nl_farmasi", "hutangpenjamin",
                              "tunai", "nontunai", "totalharusdibayar"})
        fields << QString::fromLatin1(field);
    // The query text and its values come from the same builder and must be passed on together.
    print({QStringLiteral("crPenerimaanPertransaksiDetail"), fields, QStringLiteral("LaporanPenerimaan"), false,
           QStringLiteral("txtPegawai")},
          rows.text(), rows.values(), strIdPegawai, tglAwal, tglAkhir, view);
}
