/*
 * Prints the detailed list of dispensed items from a union of three selects: prescriptions,
 * walk-in sales and sales to registered patients. Cetak adds the prescriptions first, because a
 * union takes its column names from the first select, and the ORDER BY and the subtotal binding
 * use those names. SaleColumns fills the same thirty places in the same order, with '-' where the
 * sale gives no value, so a column added to one list must be added to the other at the same place
 * and with the same type.
 */
#include "modules/pharmacyreports/frmCRDetailPengeluaranObat.h"

#include "data/FirstAddress.h"
#include "data/UnionQuery.h"
#include "modules/pharmacyreports/PharmacyQuery.h"
#include "modules/pharmacyreports/SalesRecapQueries.h"

namespace {

// A prescription without lines is one row without product and amounts.
const QString Prescriptions = QStringLiteral(
    "SELECT sr.norec, pg.namalengkap, ru.namaruangan AS ruangan, ru2.namaruangan, dp.namadepartemen, sr.tglresep,"
    " to_char(sr.tglresep, 'HH24:MI:SS') AS jamresep, sr.noresep, pr.kdproduk, pr.id AS idproduk, pr.namaproduk,"
    " ss.satuanstandar, pp.jumlah::text AS jumlah, pp.hargajual::text AS hargajual,"
    " COALESCE(pp.hargadiscount, 0)::text AS diskon, COALESCE(pp.jasa, 0)::text AS jasa, '0'::text AS ppn,"
    " (pp.jumlah * pp.hargajual)::text AS subtotal, COALESCE(jkm.jeniskemasan, '-') AS jeniskemasan,"
    " COALESCE(jr.jenisracikan, '-') AS jenisracikan, '-'::text AS kodefarmatologi, ps.namapasien, ps.tgllahir,"
    " ps.nocm, pd.noregistrasi, CASE WHEN jk.id = 1 THEN 'l' ELSE 'p' END AS jeniskelamin, kp.kelompokpasien,"
    " ps.namaibu, al.alamatlengkap, (pp.jumlah * pp.hargadiscount)::text AS diskontotal")
    + SalesRecapQueries::prescriptionTables()
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(" LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
                     " LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk"
                     " LEFT JOIN jeniskemasan_m jkm ON jkm.id = pp.jeniskemasanfk"
                     " LEFT JOIN jenisracikan_m jr ON jr.id = pp.jenisobatfk"
                     " LEFT JOIN departemen_m dp ON dp.id = ru2.objectdepartemenfk");

// The columns of the prescriptions by position, for a sale line.
const QString SaleColumns = QStringLiteral(
    "sp.norec, pg.namalengkap, ru.namaruangan, '-'::text, '-'::text, sp.tglstruk, to_char(sp.tglstruk, 'HH24:MI:SS'),"
    " sp.nostruk, pr.kdproduk, pr.id, pr.namaproduk, ss.satuanstandar, spd.qtyproduk::text, spd.hargasatuan::text,"
    " COALESCE(spd.hargadiscount, 0)::text, COALESCE(spd.hargatambahan, 0)::text, '0'::text,"
    " (spd.qtyproduk * spd.hargasatuan)::text, COALESCE(jkm.jeniskemasan, '-'), '-'::text, '-'::text,"
    " upper(sp.namapasien_klien), sp.tglfaktur, '-'::text, '-'::text, '-'::text, 'umum/sendiri'::text, '-'::text,"
    " sp.namatempattujuan, (spd.qtyproduk * spd.hargadiscount)::text");

QueryBuilder detailPengeluaranObatSaleLines(bool walkIn, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
                       const QString &idPegawai)
{
    // The inner join to the detail drops a sale without lines, whereas a prescription without
    // lines stays as a row. The unit comes from the sale line here and from the product in
    // Prescriptions.
    QueryBuilder select(QStringLiteral("SELECT ") + SaleColumns
                        + QStringLiteral(" FROM strukpelayanan_t sp"
                                         " INNER JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec"
                                         " LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk"
                                         " LEFT JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk"
                                         " LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk"
                                         " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
                                         " LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"));
    // The calls with true and false never overlap, and a sale whose nostruk_intern is null is in
    // neither, as comparing with null gives null.
    select.where(walkIn ? QStringLiteral("sp.nostruk_intern = '-'") : QStringLiteral("sp.nostruk_intern <> '-'"));
    // The braces fill Filters by position; the fourth value, the patient group, is left empty, and
    // saleFilters does not read it. ru.id works as the room column because ru is joined above.
    return PharmacyQuery::saleFilters(select, {tglAwal, tglAkhir, idRuangan, {}, idPegawai}, QStringLiteral("ru.id"));
}

} // namespace

frmCRDetailPengeluaranObat::frmCRDetailPengeluaranObat()
    : PharmacyReportWindow(QStringLiteral("LaporanPenjualan"), QStringLiteral("LaporanPenjualanObatPerDokter"))
{
}

void frmCRDetailPengeluaranObat::Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                       const QString &idRuangan, const QString &idKelompokPasien,
                                       const QString &idPegawai, const QString &view)
{
    // Each call starts a new select from the constant text, so the filters of one print do not
    // carry over to the next.
    QueryBuilder prescriptions(Prescriptions);
    PharmacyQuery::prescriptionFilters(prescriptions, {tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai});
    UnionQuery query;
    // norec keeps documents with the same time and number apart, and idproduk and jumlah order the
    // lines within one. jumlah is text here, so 10 sorts before 9.
    query.add(prescriptions)
        .add(detailPengeluaranObatSaleLines(true, tglAwal, tglAkhir, idRuangan, idPegawai))
        .add(detailPengeluaranObatSaleLines(false, tglAwal, tglAkhir, idRuangan, idPegawai))
        .tail(QStringLiteral("ORDER BY tglresep, noresep, norec, idproduk, jumlah"));

    ReportDesigner &report =
        newPharmacyReport(QStringLiteral("crDetailPengeluaranObat2"), query.text(), query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    // This definition has a second printed-by text, which setHeadingTexts does not fill.
    setTexts(report, {{QStringLiteral("txtPrintedBy2"), namaPrinted}});
    bindFields(report, {QStringLiteral("subtotal")});
    output(view);
}
