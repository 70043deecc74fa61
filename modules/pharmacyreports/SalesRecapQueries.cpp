/*
 * Puts together the selects of the sales recaps: the caller gives a column list, and the functions
 * add the tables, joins and filters. Prescriptions start from strukresep_t and over-the-counter
 * sales from strukpelayanan_t, the sales split by nostruk_intern into walk-in and registered
 * customers. Column lists and joins belong together: overTheCounterDetailColumns names aliases
 * that overTheCounterLines does not join, so it goes with overTheCounterDetailLines, and both must
 * get the same Customer.
 */
#include "modules/pharmacyreports/SalesRecapQueries.h"

#include "data/FirstAddress.h"
#include "modules/pharmacyreports/PharmacyQuery.h"

namespace SalesRecapQueries {

// Being a function, it can serve constants of other source files, which are built at program
// start, when the order of initialisation between files is not fixed.
QString prescriptionTables()
{
    // Visit, registration, patient and patient group all hang on the line pp, so they are null for
    // a prescription without lines; the prescriber pg and the dispensing room ru hang on sr and
    // keep their values.
    return QStringLiteral(" FROM strukresep_t sr"
                          " LEFT JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec"
                          " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
                          " LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
                          " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
                          " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
                          " LEFT JOIN pegawai_m pg ON pg.id = sr.penulisresepfk"
                          " LEFT JOIN ruangan_m ru ON ru.id = sr.ruanganfk"
                          " LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk"
                          " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk");
}

namespace {

// With the cashier of the registration's last payment.
const QString PrescriptionTables = prescriptionTables()
                                   + QStringLiteral(" LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = pd.nosbmlastfk"
                                                    " LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk"
                                                    " LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk");

// Who took the payment of a sale and in which room it was made.
const QString SaleStaffAndRoom = QStringLiteral(
    " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
    " LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk"
    " LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk"
    " LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk"
    " LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk");

QueryBuilder &overTheCounterConditions(QueryBuilder &select, Customer customer, const Filters &filters)
{
    // A null nostruk_intern passes neither test, since comparing with null gives null.
    select.where(customer == Customer::WalkIn ? QStringLiteral("sp.nostruk_intern = '-'")
                                              : QStringLiteral("sp.nostruk_intern <> '-'"));
    return PharmacyQuery::saleFilters(select, filters, QStringLiteral("ru.id"));
}

} // namespace

QueryBuilder prescriptionLines(const QString &columns, const Filters &filters)
{
    QueryBuilder select(QStringLiteral("SELECT ") + columns + PrescriptionTables);
    // The default columns ru.id and kp.id fit the tables joined here. A given patient group also
    // takes away the prescriptions without lines, whose kp.id is null.
    return PharmacyQuery::prescriptionFilters(select, filters);
}

// A missing sex falls to the ELSE and prints '-'. For a prescription without lines the quantity,
// price and subtotal are null, while diskon and jasa come out as 0 through COALESCE. A line of 3
// at 1500 gives a subtotal of 4500.
QString prescriptionColumns()
{
    // Amounts as the database's decimal text, so that the report prints and totals them exactly.
    return QStringLiteral(
        "sr.norec, sr.tglresep, sr.noresep, pd.noregistrasi, upper(ps.namapasien) AS namapasien,"
        " CASE jk.id WHEN 1 THEN 'l' WHEN 2 THEN 'p' ELSE '-' END AS jeniskelamin, kp.kelompokpasien,"
        " pg.namalengkap, ru2.namaruangan, ru.namaruangan AS ruanganapotik, pp.jumlah::text AS jumlah,"
        " pp.hargajual::text AS harga, pp.rke::text AS rke, (pp.jumlah * pp.hargajual)::text AS subtotal,"
        " COALESCE(pp.hargadiscount, 0)::text AS diskon, COALESCE(pp.jasa, 0)::text AS jasa, '0'::text AS ppn");
}

QueryBuilder overTheCounterLines(const QString &columns, Customer customer, const Filters &filters)
{
    QString tables = QStringLiteral(" FROM strukpelayanan_t sp"
                                    " LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec")
                     + SaleStaffAndRoom;
    // ps and jk are joined for a registered patient only, so a walk-in column list that names them
    // fails in the database. The left joins keep a sale whose nostruk_intern matches no patient,
    // with null patient columns.
    if (customer == Customer::Registered)
        tables += QStringLiteral(" LEFT JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern"
                                 " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk");
    QueryBuilder select(QStringLiteral("SELECT ") + columns + tables);
    return overTheCounterConditions(select, customer, filters);
}

QueryBuilder overTheCounterDetailLines(const QString &columns, Customer customer, const Filters &filters)
{
    const bool walkIn = customer == Customer::WalkIn;
    // The inner join drops a walk-in sale without lines, while a registered patient's sale without
    // lines stays as one row with null line values.
    QString tables = QStringLiteral(" FROM strukpelayanan_t sp")
                     + (walkIn ? QStringLiteral(" INNER JOIN") : QStringLiteral(" LEFT JOIN"))
                     + QStringLiteral(" strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec"
                                      " LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk"
                                      " LEFT JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk"
                                      " LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk");
    // The inner join to pasien_m narrows the sales as a filter would: one whose nostruk_intern
    // matches no nocm is left out, where overTheCounterLines keeps it.
    if (!walkIn)
        tables += QStringLiteral(" INNER JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern")
                  + FirstAddress::join(QStringLiteral("al"), true)
                  + QStringLiteral(" INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk");
    QueryBuilder select(QStringLiteral("SELECT ") + columns + tables + SaleStaffAndRoom);
    return overTheCounterConditions(select, customer, filters);
}

// statuspaid is 'N' while the sale has no nosbmlastfk and 'P' once it has one.
QString overTheCounterDetailColumns(Customer customer, const QString &afterDiscount)
{
    const bool walkIn = customer == Customer::WalkIn;
    // The number of a marker decides what fills it, not its place: afterDiscount is the fourth
    // argument and fills %4, which stands first in the text. It follows the discount directly, so
    // a value that is not empty must begin with its own comma. The four are replaced in one pass,
    // so a marker inside a replacement would stay as it is.
    return QStringLiteral(
               "sp.norec, pg.namalengkap, ru.namaruangan AS ruangan, '-'::text AS namadepartemen,"
               " '-'::text AS namaruangan, sp.tglstruk AS tglresep, to_char(sp.tglstruk, 'HH24:MI:SS') AS jamresep,"
               " sp.nostruk AS noresep, pr.kdproduk, pr.id AS idproduk, pr.namaproduk, ss.satuanstandar,"
               " spd.qtyproduk::text AS jumlah, spd.hargasatuan::text AS hargajual,"
               " COALESCE(spd.hargadiscount, 0)::text AS diskon%4, COALESCE(spd.hargatambahan, 0)::text AS jasa,"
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
             walkIn ? QStringLiteral("'-'::text") : QStringLiteral("ps.namaibu"), afterDiscount);
}

} // namespace SalesRecapQueries
