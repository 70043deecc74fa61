#include "modules/pharmacyreports/frmCRPenjualanHarianFarmasi.h"

#include "data/UnionQuery.h"
#include "modules/pharmacyreports/SalesRecapFields.h"
#include "modules/pharmacyreports/SalesRecapQueries.h"

using SalesRecapQueries::Customer;

namespace {

const QString Definition = QStringLiteral("crPenjualanHarianFarmasi");

// The same columns for both kinds of customer but where the registered patient's own
// values stand in for the walk-in's "-" and typed address.
QString overTheCounterColumns(Customer customer)
{
    const bool walkIn = customer == Customer::WalkIn;
    return QStringLiteral(
               "sp.norec, pg.namalengkap, ru.namaruangan AS ruangan, '-'::text AS namadepartemen,"
               " '-'::text AS namaruangan, sp.tglstruk AS tglresep, to_char(sp.tglstruk, 'HH24:MI:SS') AS jamresep,"
               " sp.nostruk AS noresep, pr.kdproduk, pr.id AS idproduk, pr.namaproduk, ss.satuanstandar,"
               " spd.qtyproduk::text AS jumlah, spd.hargasatuan::text AS hargajual,"
               " COALESCE(spd.hargadiscount, 0)::text AS diskon, COALESCE(spd.hargatambahan, 0)::text AS jasa,"
               " '0'::text AS ppn, (spd.qtyproduk * spd.hargasatuan)::text AS subtotal,"
               " COALESCE(jkm.jeniskemasan, '-') AS jeniskemasan,"
               " CASE WHEN sp.nosbmlastfk IS NULL THEN 'N' ELSE 'P' END AS statuspaid, '-'::text AS jenisracikan,"
               " '-'::text AS kodefarmatologi, upper(sp.namapasien_klien) AS namapasien, sp.tglfaktur AS tgllahir,"
               " %1 AS nocm, '-'::text AS noregistrasi, '-'::text AS jeniskelamin,"
               " 'umum/sendiri'::text AS kelompokpasien, %2 AS alamatlengkap, %3 AS namaibu,"
               " spd.resepke::text AS resepke, pg3.namalengkap AS namakasir,"
               " (spd.qtyproduk * spd.hargadiscount)::text AS diskontotal")
        .arg(walkIn ? QStringLiteral("'-'::text") : QStringLiteral("ps.nocm"),
             walkIn ? QStringLiteral("sp.namatempattujuan") : QStringLiteral("al.alamatlengkap"),
             walkIn ? QStringLiteral("'-'::text") : QStringLiteral("ps.namaibu"));
}

} // namespace

frmCRPenjualanHarianFarmasi::frmCRPenjualanHarianFarmasi()
    : PharmacyReportWindow(QStringLiteral("LaporanPenerimaan"), QStringLiteral("LaporanPenjualanHarianFarmasi"))
{
}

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
    query.tail(QStringLiteral("ORDER BY sr.tglresep, sr.noresep, sr.norec, pp.norec"));

    ReportDesigner &report = newPharmacyReport(Definition, query.text(), query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    SalesRecapFields{.secondAmount = QStringLiteral("harga"), .secondDiscount = QStringLiteral("diskon")}.bind(report);
    output(view);
}

void frmCRPenjualanHarianFarmasi::CetakPenjualanHarianFarmasiBebas(const QString &namaPrinted, const QString &tglAwal,
                                                                   const QString &tglAkhir, const QString &idRuangan,
                                                                   const QString &, const QString &idPegawai,
                                                                   const QString &view)
{
    const SalesRecapQueries::Filters filters{tglAwal, tglAkhir, idRuangan, {}, idPegawai};
    UnionQuery query;
    for (const Customer customer : {Customer::WalkIn, Customer::Registered})
        query.add(SalesRecapQueries::dailyOverTheCounterLines(overTheCounterColumns(customer), customer, filters));
    query.tail(QStringLiteral("ORDER BY tglresep, noresep, norec, idproduk, resepke"));

    ReportDesigner &report = newPharmacyReport(Definition, query.text(), query.values());
    setTitle(report, QStringLiteral("LAPORAN PENJUALAN OBAT BEBAS"));
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    SalesRecapFields{.lineGroup = QStringLiteral("resepke"), .pharmacyRoom = QStringLiteral("ruangan")}.bind(report);
    output(view);
}
