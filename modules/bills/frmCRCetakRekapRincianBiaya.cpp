/*
 * Prints the recap made by GroupedBillQueries::recapLines. The rows are bound first, then the room
 * texts, header and quantity field, and finishRecap does the rest, output included. The room comes
 * from a query of its own, since the gathered lines carry only '-' for it.
 */
#include "modules/bills/frmCRCetakRekapRincianBiaya.h"

#include "data/Koneksi.h"
#include "modules/bills/GroupedBillQueries.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The room of the registration's first billing row by its service row key.
const QString Room = QStringLiteral(
    "SELECT namakamar, namakelaspd FROM temp_billing_t WHERE noregistrasi = ?"
    " ORDER BY norec_pp NULLS LAST, tglpelayanan NULLS LAST, namaproduk LIMIT 1");

} // namespace

void frmCRCetakRekapRincianBiaya::Cetak(const QString &strNoregistrasi, const QString &strNoStruk, const QString &,
                                       const QString &strIdPegawai, const QString &view)
{
    const BillFigures figures =
        bindRows(QStringLiteral("crRekapRincianBiaya"), GroupedBillQueries::recapLines(), strNoregistrasi);
    const Recordset room = Koneksi::rowsOf(Room, {strNoregistrasi});
    setTexts(report(), {
        {QStringLiteral("txtKamar"), ReportTexts::FieldOrDash(room, QStringLiteral("namakamar"))},
        {QStringLiteral("txtKelasKamar"), ReportTexts::FieldOrDash(room, QStringLiteral("namakelaspd"))},
    });
    // namakamar is left out of the header columns: the recap query gives '-' there, and txtKamar
    // shows the room instead.
    bindHeader({QStringLiteral("noregistrasi"), QStringLiteral("nocm"), QStringLiteral("namapasienjk"),
                QStringLiteral("unit"), QStringLiteral("namakelaspd"), QStringLiteral("dokterpj"),
                QStringLiteral("tglregistrasi"), QStringLiteral("tipepasien"), QStringLiteral("nobilling")},
               {QStringLiteral("tglpulang"), QStringLiteral("namarekanan")});
    report().ReportObjects().Item(QStringLiteral("jumlah2")).SetUnboundFieldSource(QStringLiteral("{ado.jumlah}"));
    // The bill number only decides here whether this is the total bill; the receipt number is not
    // used.
    finishRecap(figures, strNoregistrasi, strNoStruk, strIdPegawai, view, BillEvents::WithoutShare::AmountToPay);
}
