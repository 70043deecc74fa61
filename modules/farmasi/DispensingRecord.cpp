/*
 * Builds the SQL and bound values for one dispensing record without running any of it. A factory
 * method fixes the kind and pairs it with a query; the caller runs sql with values, and
 * cancelledSql with the same values. Prescription and chronic lines share one template and a sale
 * has its own, but the columns a receipt reads carry the same names in both, so a column renamed
 * in one must be renamed in the other.
 */
#include "modules/farmasi/DispensingRecord.h"

#include "data/CountedReceipts.h"
#include "data/FirstAddress.h"
#include "data/PatientNameWithSex.h"

namespace {

const QString SalePrefix = QStringLiteral("NonLayanan");

// Texts are joined with ||, so a missing part leaves the whole text NULL and the receipt
// prints "-" for it (a registration without a partner has no payer text). The address is
// the patient's first recorded one, so several addresses do not repeat the lines.
QString medicineLines(const QString &table, const QString &extraColumns)
{
    // The four arguments fill their markers in a single pass: %1 the line table, %2 extra columns,
    // %3 the address join, %4 the patient name. %2 follows the last column directly, so extra
    // columns must begin with a comma. The inner joins drop a line whose product, unit, packaging
    // or prescriber is missing; a missing payer does not. Both totals give one amount: 10 pieces
    // at 5000 with 500 off each and a charge of 1000 come to 10 x 4500 + 1000 = 46000, or 50000 -
    // 5000 + 1000 = 46000.
    return QStringLiteral(
               "SELECT pd.noregistrasi, ps.nocm, '=' AS umur,"
               " %4 AS namapasienjk,"
               " kpp.kelompokpasien || ' ( ' || rek.namarekanan || ' ) ' AS penjamin,"
               " ps.nohp AS noteleponfaks, al.alamatlengkap AS alamat, CAST(NULL AS text) AS namatempattujuan,"
               " ps.tgllahir, pd.tglregistrasi, ru.namaruangan AS ruanganpasien, '-' AS alergi, sr.noresep,"
               " ru2.namaruangan, pp.tglpelayanan AS tgl, pp.rke, pr.id AS kdproduk,"
               " pr.namaproduk || ' / ' || sstd.satuanstandar AS namaprodukstandar,"
               " pp.jumlah::text AS jumlah, COALESCE(pp.jasa, 0)::text AS jasa, pp.hargasatuan::text AS hargasatuan,"
               " pp.jumlah::text AS qtyhrg,"
               " (pp.jumlah * (pp.hargasatuan - COALESCE(pp.hargadiscount, 0)) + COALESCE(pp.jasa, 0))::text"
               " AS totalharga,"
               " jnskem.jeniskemasan, pgw.namalengkap,"
               " COALESCE(pp.hargadiscount * pp.jumlah, 0)::text AS totaldiscound,"
               " (pp.jumlah * pp.hargasatuan - COALESCE(pp.hargadiscount * pp.jumlah, 0) + COALESCE(pp.jasa, 0))::text"
               " AS totalbiaya,"
               " pp.qtydetailresep::text AS qtydetailresep%2"
               " FROM %1 pp"
               " INNER JOIN antrianpasiendiperiksa_t apdp ON pp.noregistrasifk = apdp.norec"
               " INNER JOIN pasiendaftar_t pd ON apdp.noregistrasifk = pd.norec"
               " INNER JOIN pasien_m ps ON pd.nocmfk = ps.id"
               "%3"
               " INNER JOIN produk_m pr ON pp.produkfk = pr.id"
               " INNER JOIN ruangan_m ru ON apdp.objectruanganfk = ru.id"
               " INNER JOIN strukresep_t sr ON pp.strukresepfk = sr.norec"
               " INNER JOIN ruangan_m ru2 ON sr.ruanganfk = ru2.id"
               " INNER JOIN jeniskemasan_m jnskem ON pp.jeniskemasanfk = jnskem.id"
               " INNER JOIN pegawai_m pgw ON sr.penulisresepfk = pgw.id"
               " INNER JOIN satuanstandar_m sstd ON pp.satuanviewfk = sstd.id"
               " INNER JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id"
               " INNER JOIN kelompokpasien_m kpp ON pd.objectkelompokpasienlastfk = kpp.id"
               " LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk"
               " WHERE sr.norec = ?"
               " ORDER BY pp.rke, pp.norec")
        .arg(table, extraColumns, FirstAddress::join(QStringLiteral("al")), PatientNameWithSex);
}

// A sale's invoice date stands where a prescription has the birth and registration
// dates; a missing discount or additional charge counts as 0.
const QString SaleLines = QStringLiteral(
    "SELECT sp.nostruk AS noresep, '-' AS noregistrasi, sp.nostruk_intern AS nocm, sp.tglfaktur AS tglregistrasi,"
    " sp.tglstruk AS tgl, sp.namapasien_klien AS namapasienjk, pg.namalengkap, '-' AS alergi, sp.noteleponfaks,"
    " sp.namatempattujuan AS alamat, sp.namatempattujuan, ru.namaruangan, ru.namaruangan AS ruanganpasien,"
    " sp.namarekanan AS penjamin, '' AS \"Umur\", sp.tglfaktur AS tgllahir,"
    " ((spd.hargasatuan - COALESCE(spd.hargadiscount, 0)) * spd.qtyproduk + COALESCE(spd.hargatambahan, 0))::text"
    " AS totalharga,"
    " ((spd.hargasatuan - COALESCE(spd.hargadiscount, 0)) * spd.qtyproduk + COALESCE(spd.hargatambahan, 0))::text"
    " AS totalbiaya,"
    " pr.id AS kdproduk, pr.namaproduk AS namaprodukstandar, spd.qtyproduk::text AS qtyhrg,"
    " spd.qtyproduk::text AS jumlah, spd.hargasatuan::text AS hargasatuan,"
    " COALESCE(spd.hargatambahan, 0)::text AS jasa,"
    " COALESCE(spd.hargadiscount * spd.qtyproduk, 0)::text AS totaldiscound, spd.resepke AS rke, jkm.jeniskemasan,"
    " spd.qtydetailresep::text AS qtydetailresep"
    " FROM strukpelayanan_t sp"
    " INNER JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec"
    " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
    " LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"
    " LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk"
    " LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk"
    " WHERE sp.norec = ?"
    " ORDER BY spd.resepke, spd.norec");

} // namespace

DispensingRecord DispensingRecord::byKey(const QString &strNores)
{
    // The prefix has ten characters and no separator after it, so NonLayanansp-0201 is cut to
    // sp-0201, which is bound to sp.norec.
    if (strNores.startsWith(SalePrefix))
        return {Kind::Sale, SaleLines, {strNores.mid(SalePrefix.size())}};
    return {Kind::Prescription, medicineLines(QStringLiteral("pelayananpasien_t"), QString()), {strNores}};
}

DispensingRecord DispensingRecord::chronic(const QString &strNores)
{
    // The comma opens one more column in the select list. A prescription numbered R100 gives
    // noresepok R100/23, while noresep stays R100.
    const QString number = QStringLiteral(", sr.noresep || '/23' AS noresepok");
    return {Kind::Chronic, medicineLines(QStringLiteral("pelayananpasienobatkronis_t"), number), {strNores}};
}

QString DispensingRecord::cancelledSql() const
{
    // An unknown sale gives no row here, whereas the EXISTS form below gives one row even when
    // nothing matches, so a caller has to allow for both.
    if (kind == Kind::Sale)
        return QStringLiteral("SELECT NOT %1 AS dibatalkan FROM strukpelayanan_t sp WHERE sp.norec = ?")
            .arg(CountedReceipts::standing(QStringLiteral("sp")));
    // Chronic records take this branch too. A single line whose bill no longer stands makes the
    // whole prescription count as cancelled.
    return QStringLiteral("SELECT EXISTS (SELECT 1 FROM pelayananpasien_t pp WHERE pp.strukresepfk = ? AND NOT %1)"
                          " AS dibatalkan")
        .arg(CountedReceipts::serviceOfStandingBill());
}

QString DispensingRecord::roomAndBedQuery()
{
    // Bound with the registration number, not with the record's norec. The inner join to kamar_m
    // passes over visits without a room. NULLS LAST is needed because PostgreSQL otherwise puts
    // undated visits first in descending order; norec settles equal dates. Bed 3 in Melati gives
    // "Melati / No. 3", and a NULL bed makes the whole text NULL.
    return QStringLiteral("SELECT km.namakamar || ' / No. ' || apdp.nobed::text AS kamar"
                          " FROM pasiendaftar_t pd"
                          " INNER JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec"
                          " INNER JOIN kamar_m km ON km.id = apdp.objectkamarfk"
                          " WHERE pd.noregistrasi = ?"
                          " ORDER BY apdp.tglregistrasi DESC NULLS LAST, apdp.norec DESC"
                          " LIMIT 1");
}
