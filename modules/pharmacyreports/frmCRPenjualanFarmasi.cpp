/*
 * Merges prescription lines and over-the-counter sale lines into one result set and prints it as a
 * single sales recap. Three selects go into the union: the prescriptions first, then the walk-in
 * and the registered customers' sales, all under the same filters. The columns are matched by
 * position, so the sale columns built here must keep the number, order and types of the
 * prescription columns.
 */
#include "modules/pharmacyreports/frmCRPenjualanFarmasi.h"

#include "data/UnionQuery.h"
#include "modules/pharmacyreports/SalesRecapFields.h"
#include "modules/pharmacyreports/SalesRecapQueries.h"

using SalesRecapQueries::Customer;

namespace {

// The columns of the prescription lines by position: no number of registration, the sex
// of a registered patient only, and a sale's price standing in the total's place too.
QString overTheCounterColumns(Customer customer)
{
    // The last four columns stand opposite the four that CetakPenjualanFarmasi appends to the
    // prescription columns: total, statuspaid, namakasir and diskontotal. A quantity of 2 at 5000
    // puts 10000 in both amount places. A registered customer whose sex is unknown gets '-', since
    // a null jk.id matches neither WHEN.
    return QStringLiteral(
               "sp.norec, sp.tglstruk, sp.nostruk, '-'::text, upper(sp.namapasien_klien), %1, 'umum/sendiri'::text,"
               " pg.namalengkap, '-'::text, ru.namaruangan, spd.qtyproduk::text, spd.hargasatuan::text,"
               " spd.resepke::text, (spd.qtyproduk * spd.hargasatuan)::text,"
               " COALESCE(spd.hargadiscount, 0)::text, COALESCE(spd.hargatambahan, 0)::text, '0'::text,"
               " (spd.qtyproduk * spd.hargasatuan)::text,"
               " CASE WHEN sp.nosbmlastfk IS NULL THEN 'n' ELSE 'p' END, pg3.namalengkap,"
               " (spd.qtyproduk * spd.hargadiscount)::text")
        .arg(customer == Customer::WalkIn ? QStringLiteral("'-'::text")
                                          : QStringLiteral("CASE jk.id WHEN 1 THEN 'l' WHEN 2 THEN 'p' ELSE '-' END"));
}

} // namespace

frmCRPenjualanFarmasi::frmCRPenjualanFarmasi()
    : PharmacyReportWindow(QStringLiteral("LaporanPenerimaan"), QStringLiteral("LaporanPenjualanHarianFarmasi"))
{
}

void frmCRPenjualanFarmasi::CetakPenjualanFarmasi(const QString &namaPrinted, const QString &tglAwal,
                                                  const QString &tglAkhir, const QString &idRuangan,
                                                  const QString &idKelompokPasien, const QString &idPegawai,
                                                  const QString &view)
{
    const SalesRecapQueries::Filters filters{tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai};
    UnionQuery query;
    // Has to be added first: a union takes its column names from its first select, and the sale
    // columns carry no names of their own for the ORDER BY and the report fields to use.
    query.add(SalesRecapQueries::prescriptionLines(
        SalesRecapQueries::prescriptionColumns()
            + QStringLiteral(", (pp.jumlah * pp.hargajual)::text AS total,"
                             " CASE WHEN pd.nosbmlastfk IS NULL THEN 'n' ELSE 'p' END AS statuspaid,"
                             " pg3.namalengkap AS namakasir, (pp.jumlah * pp.hargadiscount)::text AS diskontotal"),
        filters));
    // Quantities and prices are text here, so the order's last keys compare as text ("10" before
    // "9"); they serve to make the order repeatable, not to rank amounts.
    for (const Customer customer : {Customer::WalkIn, Customer::Registered})
        query.add(SalesRecapQueries::overTheCounterLines(overTheCounterColumns(customer), customer, filters));
    // Lines alike but for their price or discount come in one order every time.
    query.tail(QStringLiteral("ORDER BY tglresep, noresep, norec, rke, jumlah, harga, diskon, jasa"));

    ReportDesigner &report = newPharmacyReport(QStringLiteral("crPenjualanHarianFarmasi"), query.text(),
                                               query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    SalesRecapFields{}.bind(report);
    output(view);
}
