/*
 * Prints the same receipt rows as the report with room and doctor, but through a second definition
 * that is given the common receipt fields alone.
 */
#include "modules/pendapatan/frmCRLaporanPenerimaanKasirLama.h"

#include "modules/pendapatan/CashierReceiptQueries.h"
#include "text/Protected.h"

frmCRLaporanPenerimaanKasirLama::frmCRLaporanPenerimaanKasirLama() : CashierReceiptWindow(QStringLiteral("Corvasin")) {}

void frmCRLaporanPenerimaanKasirLama::CetakLaporanPenerimaanKasirLama(
    const QString &idKasir, const QString &tglAwal, const QString &tglAkhir, const QString &idPegawai,
    const QString &idDept, const QString &idRuangan, const QString &, const QString &view)
{
    // A QueryBuilder is made from a text, so it starts with an empty one here and is replaced
    // inside the step by the real query.
    QueryBuilder rows(QString{});
    protectedStep(QStringLiteral("crPenerimaanKasir2"), [&] {
        rows = CashierReceiptQueries::receiptRows({tglAwal, tglAkhir, idPegawai, idDept, idRuangan});
    });
    print({QStringLiteral("crPenerimaanKasir2"), receiptFields(), QStringLiteral("LaporanPenerimaanKasir"), true},
          rows.text(), rows.values(), idKasir, tglAwal, tglAkhir, view);
}
