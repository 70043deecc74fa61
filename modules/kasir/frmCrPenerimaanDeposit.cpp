#include "modules/kasir/frmCrPenerimaanDeposit.h"

void frmCrPenerimaanDeposit::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
                                   const QString &idKelompok, const QString &Noreg, const QString &noMr,
                                   const QString &namapasien, const QString &namaLogin, const QString &view)
{
    static const Kind deposits = {
        QStringLiteral("crPenerimaanDepositPasien"),
        QStringLiteral("SUM(pp.hargajual * pp.jumlah) AS deposit"),
        QStringLiteral("x.deposit::text AS deposit"),
        QStringLiteral("pp.produkfk = %1 AND pd.tglpulang IS NOT NULL").arg(DepositProduct),
        {QStringLiteral("tglregistrasi"), QStringLiteral("hari"), QStringLiteral("noregistrasi"), QStringLiteral("nocm"),
         QStringLiteral("namapasien"), QStringLiteral("namakelas"), QStringLiteral("kelompokpasien"),
         QStringLiteral("namarekanan"), QStringLiteral("namaruangan"), QStringLiteral("deposit")},
    };
    print(deposits, tglAwal, tglAkhir, idRuangan, idKelompok, Noreg, noMr, namapasien, namaLogin, view);
}
