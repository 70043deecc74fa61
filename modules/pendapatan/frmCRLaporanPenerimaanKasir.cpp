/*
 * Prints the receipts of a period with room and doctor, from the rows that CashierReceiptQueries
 * selects.
 */
#include "modules/pendapatan/frmCRLaporanPenerimaanKasir.h"

#include "modules/pendapatan/CashierReceiptQueries.h"

frmCRLaporanPenerimaanKasir::frmCRLaporanPenerimaanKasir() = default;

void frmCRLaporanPenerimaanKasir::CetakLaporanPenerimaanKasir(const QString &idKasir, const QString &tglAwal,
                                                              const QString &tglAkhir, const QString &idPegawai,
                                                              const QString &idDept, const QString &idRuangan,
                                                              const QString &, const QString &view)
{
    // The employee, department and room narrow the rows, while idKasir goes only to print. The
    // braces are filled by position with strings, so two swapped values would still compile and
    // filter on the wrong column.
    const QueryBuilder rows = CashierReceiptQueries::receiptRows({tglAwal, tglAkhir, idPegawai, idDept, idRuangan});
    print({QStringLiteral("crPenerimaanKasir1"),
           receiptFields() << QStringLiteral("namaruangan") << QStringLiteral("namalengkap"),
           QStringLiteral("LaporanPenerimaan"), false},
          rows.text(), rows.values(), idKasir, tglAwal, tglAkhir, view);
}
