#include "modules/kasir/frmCrPasienDalamPerawatan.h"

#include "data/CountedReceipts.h"
#include "data/DepositRows.h"

namespace {

// A deposit line's price is money held, not a charge: the whole of it, its price times its
// quantity, is taken off the bill and counted as deposit. A line's discount is its unit
// discount times its quantity, as the administration fee takes it, so that the open balance
// is what the lines really charge.
QString lineSums()
{
    const QString depositPart = QStringLiteral("CASE WHEN %1 THEN COALESCE(%2, 0) ELSE 0 END")
                                    .arg(DepositRows::isDeposit(), DepositRows::amount());
    return QStringLiteral(
               "SUM(COALESCE(pp.hargajual, 0) * pp.jumlah + COALESCE(pp.jasa, 0) - %1) AS total,"
               " 0.05 * SUM((COALESCE(pp.hargajual, 0) - COALESCE(pp.hargadiscount, 0)) * pp.jumlah"
               " + COALESCE(pp.jasa, 0) - %1) AS biayaadmin,"
               " SUM(%1) AS deposit, SUM(COALESCE(pp.hargadiscount, 0) * pp.jumlah) AS diskon")
        .arg(depositPart);
}

// The stamp duty a bill of that total carries.
const QString Materai = QStringLiteral(
    "(CASE WHEN x.total > 1000000.99 THEN 6000 WHEN x.total > 500000.99 THEN 3000 ELSE 0 END)");

} // namespace

void frmCrPasienDalamPerawatan::Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
                                      const QString &idKelompok, const QString &Noreg, const QString &noMr,
                                      const QString &namapasien, const QString &namaLogin, const QString &view)
{
    static const Kind inCare = {
        QStringLiteral("crPasienDalamPerawatan"),
        lineSums(),
        QStringLiteral("x.biayaadmin::text AS biayaadmin, %1::text AS biayamaterai, x.total::text AS total,"
                       " (x.biayaadmin + %1 + x.total)::text AS totaltagihan, x.diskon::text AS diskon,"
                       " x.deposit::text AS deposit, (x.biayaadmin + %1 + x.total - x.diskon - x.deposit)::text"
                       " AS totalkabeh")
            .arg(Materai),
        // A registration whose last bill was cancelled has no bill: it is still in care.
        QStringLiteral("pd.tglpulang IS NULL AND (pd.nostruklastfk IS NULL OR EXISTS (SELECT 1 FROM strukpelayanan_t lastbill"
                       " WHERE lastbill.norec = pd.nostruklastfk AND NOT %1))")
            .arg(CountedReceipts::standing(QStringLiteral("lastbill"))),
        {QStringLiteral("tglregistrasi"), QStringLiteral("hari"), QStringLiteral("noregistrasi"), QStringLiteral("nocm"),
         QStringLiteral("namapasien"), QStringLiteral("namakelas"), QStringLiteral("kelompokpasien"),
         QStringLiteral("namarekanan"), QStringLiteral("namaruangan"), QStringLiteral("totaltagihan"),
         QStringLiteral("diskon"), QStringLiteral("deposit"), QStringLiteral("totalkabeh")},
    };
    print(inCare, tglAwal, tglAkhir, idRuangan, idKelompok, Noreg, noMr, namapasien, namaLogin, view);
}
