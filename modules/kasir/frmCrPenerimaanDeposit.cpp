/*
 * Describes a deposit list to the base window, which runs it with the request's period and
 * filters. Its own part is the choice of rows, the one sum and the columns shown.
 */
#include "modules/kasir/frmCrPenerimaanDeposit.h"

#include "data/DepositRows.h"

void frmCrPenerimaanDeposit::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
                                   const QString &idKelompok, const QString &Noreg, const QString &noMr,
                                   const QString &namapasien, const QString &namaLogin, const QString &view)
{
    // Built once and shared by later calls, so nothing from a request may go in here; period and
    // filters travel through print() instead.
    static const Kind deposits = {
        QStringLiteral("crPenerimaanDepositPasien"),
        QStringLiteral("SUM(%1) AS deposit").arg(DepositRows::amount()),
        QStringLiteral("x.deposit::text AS deposit"),
        QStringLiteral("%1 AND pd.tglpulang IS NOT NULL").arg(DepositRows::isDeposit()),
        {QStringLiteral("tglregistrasi"), QStringLiteral("hari"), QStringLiteral("noregistrasi"), QStringLiteral("nocm"),
         QStringLiteral("namapasien"), QStringLiteral("namakelas"), QStringLiteral("kelompokpasien"),
         QStringLiteral("namarekanan"), QStringLiteral("namaruangan"), QStringLiteral("deposit")},
    };
    print(deposits, tglAwal, tglAkhir, idRuangan, idKelompok, Noreg, noMr, namapasien, namaLogin, view);
}
