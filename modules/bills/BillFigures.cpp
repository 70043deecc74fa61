/*
 * Gathers the figures of one registration from three queries: its insurance use, its deposits and
 * its discounts by price component. The last two share the same joins and are split by
 * DepositRows::isDeposit, one summing the rows it accepts and the other those it does not.
 * showsLetter judges by the insurance fields, so it is meant for the figures that read returns.
 */
#include "modules/bills/BillFigures.h"

#include "data/DepositRows.h"
#include "data/Koneksi.h"

namespace {

// A registration may have several insurance uses; the fixed order with LIMIT 1 picks the same one
// on each read. A NULL letter number reads "-".
const QString InsuranceUse = QStringLiteral(
    "SELECT COALESCE(pa.nosep, '-') AS sep, pd.objectkelompokpasienlastfk AS kelompokpasien"
    " FROM pemakaianasuransi_t pa"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = pa.noregistrasifk"
    " WHERE pd.noregistrasi = ?"
    " ORDER BY pa.norec"
    " LIMIT 1");

// Must stay above Deposit and Discounts, which are built from it: constants of one file are
// initialised in the order they are written.
const QString ServiceRows = QStringLiteral(
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec");

const QString Deposit = QStringLiteral("SELECT SUM(%1)::text AS totaldeposit").arg(DepositRows::amount()) + ServiceRows
                      + QStringLiteral(" WHERE pd.noregistrasi = ? AND %1").arg(DepositRows::isDeposit());

const QString Discounts =
    QStringLiteral("SELECT SUM(ppd.hargadiscount)::text AS hargadiscount, ppd.komponenhargafk") + ServiceRows
    + QStringLiteral(" INNER JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec"
                     " WHERE pd.noregistrasi = ? AND NOT %1"
                     " GROUP BY ppd.komponenhargafk"
                     " ORDER BY ppd.komponenhargafk")
          .arg(DepositRows::isDeposit());

} // namespace

BillFigures BillFigures::read(const QString &strNoregistrasi)
{
    BillFigures figures;

    const Recordset use = Koneksi::rowsOf(InsuranceUse, {strNoregistrasi});
    figures.hasInsuranceUse = !use.eof();
    if (figures.hasInsuranceUse) {
        figures.letterNumber = use.field(QStringLiteral("sep")).toString();
        // Kept as a variant so that a NULL group can still be told from a number in showsLetter.
        figures.patientGroup = use.field(QStringLiteral("kelompokpasien"));
    }

    // A sum over no rows (NULL) is 0.
    figures.deposit = Koneksi::rowsOf(Deposit, {strNoregistrasi}).amount(QStringLiteral("totaldeposit"));

    Recordset discounts = Koneksi::rowsOf(Discounts, {strNoregistrasi});
    for (discounts.moveFirst(); !discounts.eof(); discounts.moveNext()) {
        const QVariant component = discounts.field(QStringLiteral("komponenhargafk"));
        // A discount without a component goes into neither total; toInt would turn the NULL into 0
        // and add it to the others.
        if (component.isNull())
            continue;
        // Each component has one row, so if ServiceComponent has 100 and two others have 50 and
        // 30, serviceDiscount gains 100 and otherDiscounts 80.
        const DecimalAmount discount = discounts.amount(QStringLiteral("hargadiscount"));
        (component.toInt() == ServiceComponent ? figures.serviceDiscount : figures.otherDiscounts) += discount;
    }
    return figures;
}

bool BillFigures::showsLetter() const
{
    // Without an insurance use the group was not read, so this test comes before the group is
    // looked at.
    if (!hasInsuranceUse || patientGroup.isNull())
        return false;
    const int group = patientGroup.toInt();
    return group == 2 || group == 4;
}
