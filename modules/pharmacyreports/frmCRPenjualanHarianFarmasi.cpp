/*
 * Prints the daily recap on one report definition from two different sources, prescriptions or
 * over-the-counter sales. Each method builds its own query, makes the report, sets the headings,
 * maps the definition's fields to the query's column names through SalesRecapFields and outputs
 * it. The mapping differs between the two because their queries name their columns differently, so
 * a renamed column must be followed in the mapping and in the ORDER BY.
 */
#include "modules/pharmacyreports/frmCRPenjualanHarianFarmasi.h"

#include "data/UnionQuery.h"
#include "modules/pharmacyreports/SalesRecapFields.h"
#include "modules/pharmacyreports/SalesRecapQueries.h"

using SalesRecapQueries::Customer;

namespace {

const QString PenjualanHarianFarmasiDefinition = QStringLiteral("crPenjualanHarianFarmasi");

} // namespace

frmCRPenjualanHarianFarmasi::frmCRPenjualanHarianFarmasi()
    : PharmacyReportWindow(QStringLiteral("LaporanPenerimaan"), QStringLiteral("LaporanPenjualanHarianFarmasi"))
{
}

// The appended rke joins number and group without a separator: 'A15' and 2 give 'A152'. concat
// skips a null, so a line without a group shows the number alone.
void frmCRPenjualanHarianFarmasi::CetakPenjualanHarianFarmasi(const QString &namaPrinted, const QString &tglAwal,
                                                              const QString &tglAkhir, const QString &idRuangan,
                                                              const QString &idKelompokPasien,
                                                              const QString &idPegawai, const QString &view)
{
    // The second rke is the prescription number with the line's group, as the web
    // application writes it; the report's line group reads the first.
    QueryBuilder query = SalesRecapQueries::prescriptionLines(
        SalesRecapQueries::prescriptionColumns()
            + QStringLiteral(", CASE WHEN pd.nosbmlastfk IS NULL THEN 'n' ELSE 'p' END AS statuspaid,"
                             " pg3.namalengkap AS namakasir, concat(sr.noresep, pp.rke) AS rke,"
                             " (pp.jumlah * pp.hargadiscount)::text AS diskontotal"),
        {tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai});
    // A single select can be ordered by its table columns, which a union cannot. Ordering by the
    // output name rke would fail here, as two columns bear it.
    query.tail(QStringLiteral("ORDER BY sr.tglresep, sr.noresep, sr.norec, pp.norec"));

    ReportDesigner &report = newPharmacyReport(PenjualanHarianFarmasiDefinition, query.text(), query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    // No total column is added here as in the combined recap, so the second amount reads harga.
    SalesRecapFields{.secondAmount = QStringLiteral("harga"), .secondDiscount = QStringLiteral("diskon")}.bind(report);
    output(view);
}

void frmCRPenjualanHarianFarmasi::CetakPenjualanHarianFarmasiBebas(const QString &namaPrinted, const QString &tglAwal,
                                                                   const QString &tglAkhir, const QString &idRuangan,
                                                                   const QString &, const QString &idPegawai,
                                                                   const QString &view)
{
    // The patient group is left empty whatever the caller passes.
    const SalesRecapQueries::Filters filters{tglAwal, tglAkhir, idRuangan, {}, idPegawai};
    UnionQuery query;
    // The recap heads its rows by depot under the name the prescription recaps give it.
    for (const Customer customer : {Customer::WalkIn, Customer::Registered})
        query.add(SalesRecapQueries::overTheCounterDetailLines(
                      SalesRecapQueries::overTheCounterDetailColumns(customer)
                          + QStringLiteral(", ru.namaruangan AS ruanganapotik"),
                      customer, filters)
                      .where(QStringLiteral("sp.objectkelompoktransaksifk = 2")));
    // Only output names can be used here, since sp and spd are out of reach once the selects are
    // united.
    query.tail(QStringLiteral("ORDER BY tglresep, noresep, norec, idproduk, resepke"));

    ReportDesigner &report = newPharmacyReport(PenjualanHarianFarmasiDefinition, query.text(), query.values());
    // The definition is shared with the prescription recap, so this report needs its own title.
    setTitle(report, QStringLiteral("LAPORAN PENJUALAN OBAT BEBAS"));
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    SalesRecapFields{.lineGroup = QStringLiteral("resepke"), .pharmacyRoom = QStringLiteral("ruangan")}.bind(report);
    output(view);
}
