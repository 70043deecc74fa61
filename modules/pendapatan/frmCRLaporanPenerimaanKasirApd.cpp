/*
 * Prints paid services through the report definition that the plain receipt report also uses, but
 * with rows from a union query. The query is built inside a protected step, then handed to print
 * with its values.
 */
#include "modules/pendapatan/frmCRLaporanPenerimaanKasirApd.h"

#include "modules/pendapatan/CashierReceiptQueries.h"
#include "text/Protected.h"

frmCRLaporanPenerimaanKasirApd::frmCRLaporanPenerimaanKasirApd() : CashierReceiptWindow(QStringLiteral("Corvasin")) {}

void frmCRLaporanPenerimaanKasirApd::Cetak(const QString &idKasir, const QString &tglAwal, const QString &tglAkhir,
                                           const QString &idPegawai, const QString &idDept,
                                           const QString &idRuangan, const QString &, const QString &view)
{
    // Declared outside the step because the lambda fills it by reference and print still needs its
    // text and values afterwards.
    UnionQuery services;
    protectedStep(QStringLiteral("crPenerimaanKasir1"), [&] {
        services = CashierReceiptQueries::paidServices({tglAwal, tglAkhir, idPegawai, idDept, idRuangan});
    });
    print({QStringLiteral("crPenerimaanKasir1"), receiptFields() << QStringLiteral("namaruangan"),
           QStringLiteral("LaporanPenerimaanKasir"), true, QStringLiteral("txtNamaKasir"),
           // The doctor's field of the shared definition stays empty.
           {QStringLiteral("namalengkap")}},
          services.text(), services.values(), idKasir, tglAwal, tglAkhir, view);
}
