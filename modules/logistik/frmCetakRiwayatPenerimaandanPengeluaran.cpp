/*
 * Prints a stock card from rows that already lie in a table under one history key, so the query
 * picks by key and not by date. The start date only gives the month in the heading. The signer
 * comes from a second, fixed query that is run when the texts are filled.
 */
#include "modules/logistik/frmCetakRiwayatPenerimaandanPengeluaran.h"

#include "data/Koneksi.h"
#include "data/Recordset.h"
#include "printing/compose/ReportTexts.h"

namespace {

// Apart from the key and the sort columns, the fields the report can use depend on the table's own
// column names.
const QString HistoryRows = QStringLiteral("SELECT * FROM tempriwayatpersediaan_t");

// The card is signed by employee 285 while the internal position 853 is theirs.
const QString Signer = QStringLiteral(
    "SELECT pg.id, pg.namalengkap, pg.nippns, jb.namajabatan"
    " FROM pegawai_m pg"
    " LEFT JOIN jabatan_m jb ON jb.id = pg.objectjabataninternalfk"
    " WHERE pg.id = 285 AND pg.objectjabataninternalfk = 853");

} // namespace

void frmCetakRiwayatPenerimaandanPengeluaran::Cetak(const QString &tglAwal, const QString &, const QString &idriwayat,
                                                    const QString &view, const QString &strUser)
{
    // Declared outside both steps because the query step sets it and the text step reads it.
    QString month;
    printStockReport(
        QStringLiteral("cr_LaporanRiwayatPenerimaandanPengeluaran"),
        [&] {
            // The month text comes first: a start that is no date ends the member before any query.
            month = indonesianMonthText(tglAwal);
            return QueryBuilder(HistoryRows)
                .where(QStringLiteral("idriwayat = ?"), {idriwayat})
                .tail(QStringLiteral("ORDER BY namaproduk, objectprodukfk, tglstruk"));
        },
        [&](ReportDesigner &report) {
            // No row comes back once employee 285 no longer holds position 853. The recordset goes
            // to FieldOrDash as it is, so that case is left to the helper.
            const Recordset signer = Koneksi::rowsOf(Signer);
            setTexts(report, {{QStringLiteral("txtPrintedBy"), strUser},
                              {QStringLiteral("txtPeriode"), month},
                              {QStringLiteral("txtNamaPejabat"), ReportTexts::FieldOrDash(signer, QStringLiteral("namalengkap"))},
                              {QStringLiteral("txtJabatanPejabat"), ReportTexts::FieldOrDash(signer, QStringLiteral("namajabatan"))},
                              {QStringLiteral("txtNipPejabat"), ReportTexts::FieldOrDash(signer, QStringLiteral("nippns"))}});
        },
        view);
}
