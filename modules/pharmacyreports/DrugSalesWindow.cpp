/*
 * Prints what the pharmacy sold, as a list of items or as a recap that adds up equal lines. Both
 * reports join a select of prescription lines and one of over-the-counter sale lines in a
 * UnionQuery, with the filters of PharmacyQuery and one product condition on each. An SQL union
 * matches columns by position and takes their names from the first select, so the prescriptions
 * are added first and the column texts of a pair must change together. The finished text and its
 * values go to the base class, which makes the report, fills its headings and prints or previews
 * it.
 */
#include "modules/pharmacyreports/DrugSalesWindow.h"

#include "data/UnionQuery.h"
#include "modules/pharmacyreports/PharmacyQuery.h"

namespace {

// Every join but the last is inner, so a line whose product, visit, registration or patient is not
// found is left out; a missing prescriber only leaves namalengkap null.
const QString PrescriptionTables = QStringLiteral(
    " FROM strukresep_t sr"
    " INNER JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec"
    " INNER JOIN ruangan_m ru ON ru.id = sr.ruanganfk"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN pegawai_m pg ON pg.id = sr.penulisresepfk");

// Here the join to pegawai_m is inner as well, so a sale without a responsible employee is in
// neither report.
const QString SaleTables = QStringLiteral(
    " FROM strukpelayanan_t sp"
    " INNER JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec"
    " INNER JOIN produk_m pr ON pr.id = spd.objectprodukfk"
    " INNER JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
    " INNER JOIN ruangan_m ru ON ru.id = sp.objectruanganfk");

// One line per item. waktu, the moment of the prescription or sale, only orders the lines.
const QString PrescriptionItems = QStringLiteral(
    "SELECT sr.norec, to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresep, sr.noresep, upper(ps.namapasien) AS namapasien,"
    " ps.nocm, ru.namaruangan AS ruangan, pr.namaproduk, pp.jumlah::text AS jumlah, pp.hargajual::text AS hargajual,"
    " pg.namalengkap, COALESCE(pp.hargadiscount, 0)::text AS diskon, COALESCE(pp.jasa, 0)::text AS jasa,"
    " '0'::text AS ppn, (pp.jumlah * pp.hargajual)::text AS subtotal, sr.tglresep AS waktu");
// The columns stand in the order of PrescriptionItems. The closing tglstruk lands in waktu, a real
// timestamp: the printed date is day-first text, in which 01-02 would sort before 15-01.
const QString SaleItems = QStringLiteral(
    "SELECT sp.norec, to_char(sp.tglstruk, 'DD-MM-YYYY'), sp.nostruk, upper(sp.namapasien_klien), '-'::text,"
    " ru.namaruangan, pr.namaproduk, spd.qtyproduk::text, spd.hargasatuan::text, pg.namalengkap,"
    " COALESCE(spd.hargadiscount, 0)::text, COALESCE(spd.hargatambahan, 0)::text, '0'::text,"
    " (spd.qtyproduk * spd.hargasatuan)::text, sp.tglstruk");

// The quantity of a product per room, price, discount and fee.
const QString PrescriptionQuantities = QStringLiteral(
    "SELECT ru.namaruangan AS ruangan, pr.namaproduk, sum(pp.jumlah) AS jumlah, pp.hargajual,"
    " COALESCE(pp.hargadiscount, 0) AS diskon, COALESCE(pp.jasa, 0) AS jasa, 0 AS ppn");
// The quantity is a grouping column too, so lines of 2, 2 and 5 at one price give the rows 4 and
// 5, and the outer sum in cetakRekap makes them 9. In the same way a null and a 0 discount are two
// groups here that both come out as 0 and meet in the outer grouping.
const QString PrescriptionQuantitiesGrouping = QStringLiteral(
    "GROUP BY ru.namaruangan, pr.namaproduk, pp.jumlah, pp.hargajual, pp.hargadiscount, pp.jasa");
const QString SaleQuantities = QStringLiteral(
    "SELECT ru.namaruangan, pr.namaproduk, sum(spd.qtyproduk), spd.hargasatuan, COALESCE(spd.hargadiscount, 0),"
    " COALESCE(spd.hargatambahan, 0), 0");
const QString SaleQuantitiesGrouping = QStringLiteral(
    "GROUP BY ru.namaruangan, pr.namaproduk, spd.qtyproduk, spd.hargasatuan, spd.hargadiscount, spd.hargatambahan");

using Request = PharmacyQuery::Filters;

// A product without a detail type is no consumable, so it is a drug: each product is in
// exactly one of the two windows.
QString productCondition(DrugSalesProducts products)
{
    // For a null detail type both IN and NOT IN give null, not false. A null fails the WHERE of
    // the first condition, and COALESCE turns it into true in the second.
    return products == DrugSalesProducts::Consumables
             ? QStringLiteral("pr.objectdetailjenisprodukfk IN (1518, 1519)")
             : QStringLiteral("COALESCE(pr.objectdetailjenisprodukfk NOT IN (1518, 1519), true)");
}

// roomColumn: the detail compares the prescription's room, the recap the prescription's
// room column; both name the same room.
QueryBuilder prescriptions(const QString &columns, const QString &roomColumn, const Request &request,
                           DrugSalesProducts products)
{
    QueryBuilder select(columns + PrescriptionTables);
    // The patient group is compared on pd because PrescriptionTables does not join kp, the alias
    // in the default groupColumn.
    PharmacyQuery::prescriptionFilters(select, request, roomColumn, QStringLiteral("pd.objectkelompokpasienlastfk"));
    return select.where(productCondition(products));
}

// Over-the-counter sales are never narrowed to a patient group.
QueryBuilder drugSalesWindowSales(const QString &columns, const Request &request, DrugSalesProducts products)
{
    QueryBuilder select(columns + SaleTables);
    PharmacyQuery::saleFilters(select, request);
    return select.where(productCondition(products));
}

} // namespace

template <DrugSalesProducts Products>
DrugSalesWindow<Products>::DrugSalesWindow()
    : PharmacyReportWindow(QStringLiteral("LaporanPenjualan"), QStringLiteral("LaporanPenjualanObatPerDokter"))
{
}

template <DrugSalesProducts Products>
void DrugSalesWindow<Products>::Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                      const QString &idRuangan, const QString &idKelompokPasien,
                                      const QString &idPegawai, const QString &view)
{
    // The five texts fill Filters by position and are all QString, so two of them swapped would
    // still compile and filter by the wrong value.
    const Request request{tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai};
    UnionQuery query;
    query.add(prescriptions(PrescriptionItems, QStringLiteral("ru.id"), request, Products))
        .add(drugSalesWindowSales(SaleItems, request, Products))
        // Two lines of one product on one prescription or sale differ only in what they print, so
        // ordering by it too gives every run the same page.
        .tail(QStringLiteral("ORDER BY waktu, noresep, namaproduk, norec, jumlah, hargajual, diskon, jasa"));

    const QString room = roomHeading(idRuangan);
    ReportDesigner &report = newPharmacyReport(QStringLiteral("crPenjualanObatDetail"), query.text(), query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    setTexts(report, {{QStringLiteral("txtRuangan"), room}});
    bindFields(report, {QStringLiteral("subtotal")});
    output(view);
}

template <DrugSalesProducts Products>
void DrugSalesWindow<Products>::cetakRekap(const QString &namaPrinted, const QString &tglAwal,
                                           const QString &tglAkhir, const QString &idRuangan,
                                           const QString &idKelompokPasien, const QString &idPegawai,
                                           const QString &view)
{
    const Request request{tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai};
    UnionQuery quantities;
    // Each grouping is the tail of its own select and so stays inside the union. In the outer
    // ORDER BY the prefix x. picks the numeric column; the bare name would mean the text column of
    // the output, where 10000 comes before 9000.
    quantities.add(prescriptions(PrescriptionQuantities, QStringLiteral("sr.ruanganfk"), request, Products)
                       .tail(PrescriptionQuantitiesGrouping))
        .add(drugSalesWindowSales(SaleQuantities, request, Products).tail(SaleQuantitiesGrouping));
    // The rooms are summed together: one product sold in two rooms at one price is one line.
    const QString sql = QStringLiteral("SELECT namaproduk, sum(jumlah)::text AS jumlah, hargajual::text AS hargajual,"
                                       " diskon::text AS diskon, jasa::text AS jasa, ppn::text AS ppn,"
                                       " (sum(jumlah) * hargajual)::text AS subtotal FROM (")
                        + quantities.text()
                        + QStringLiteral(") x GROUP BY namaproduk, hargajual, diskon, jasa, ppn"
                                         " ORDER BY namaproduk, x.hargajual, x.diskon, x.jasa");

    const QString room = roomHeading(idRuangan);
    ReportDesigner &report = newPharmacyReport(QStringLiteral("crPenjualanObatRekap"), sql, quantities.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    setTexts(report, {{QStringLiteral("txtRuangan"), room}});
    bindFields(report, {QStringLiteral("subtotal")});
    // The recap prints under a key of its own, so it does not go through output, which would use
    // the key given to the constructor.
    printOrPreview(view, QStringLiteral("LaporanRekapPenjualanObat"));
}

// The member bodies are in this source file, so a further DrugSalesProducts value needs its own
// line here or its callers fail to link; productCondition would treat it like AllButConsumables.
template class DrugSalesWindow<DrugSalesProducts::AllButConsumables>;
template class DrugSalesWindow<DrugSalesProducts::Consumables>;
