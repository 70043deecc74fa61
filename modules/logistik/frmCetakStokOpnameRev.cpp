/*
 * Prints a stock-taking report straight from a prepared table, limited to a period and, if given,
 * one room, under the month of the end date.
 */
#include "modules/logistik/frmCetakStokOpnameRev.h"

void frmCetakStokOpnameRev::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                                  const QString &view, const QString &strUser)
{
    printStockReport(
        QStringLiteral("cr_LaporanStokOpnameRev"),
        [&] {
            // The room's id follows its name in the order, so that rooms sharing a name do not
            // mix.
            return QueryBuilder(QStringLiteral("SELECT * FROM temp_laporanstokopname_t"))
                .periodAsSent(QStringLiteral("tanggal"), tglAwal, tglAkhir)
                .filter(QStringLiteral("objectruanganfk = ?"), strIdRuangan)
                .tail(QStringLiteral("ORDER BY ruangan, objectruanganfk, tanggal, namabarang, kodebarang,"
                                     " tglkadaluarsa, hargasatuan, jumlah"));
        },
        [&](ReportDesigner &report) {
            setTexts(report, {{QStringLiteral("txtPrintedBy"), strUser},
                              {QStringLiteral("txtPeriode"), monthText(tglAkhir)}});
        },
        view);
}
