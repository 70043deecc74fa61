/*
 * Prints sale lines, optionally only those marked with a given staff text, on the daily recap's
 * definition. One helper builds the select for registered patients or for walk-in customers, and
 * Cetak unites the two, sorts them through an outer select and maps the report's fields to the
 * column names used here. Both halves come from the same template, which keeps their columns
 * aligned for the union.
 */
#include "modules/pharmacyreports/frmCRPenjualanKaryawanFarmasi.h"

#include "data/CountedReceipts.h"
#include "data/UnionQuery.h"
#include "modules/pharmacyreports/PharmacyQuery.h"
#include "modules/pharmacyreports/SalesRecapFields.h"
#include "modules/pharmacyreports/StaffSaleSelector.h"

namespace {

// Sales to registered patients first, then walk-in sales; a walk-in sale counts only in a
// room that exists.
QueryBuilder penjualanKaryawanFarmasiSaleLines(bool registered, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
                       const QString &idPegawai, const QString &karyawan)
{
    // The three placeholders carry what differs between the halves: the sex column, the joins that
    // supply it and the kind of join to the room. The first two belong together, as the sex
    // expression needs the jk alias that only the registered joins bring in. A sale without detail
    // lines still gives one row, without quantity or price. An unpaid sale, with no nosbmlastfk,
    // shows status 'N' and cashier '-'.
    QueryBuilder select(
        QStringLiteral(
            "SELECT sp.tglstruk, sp.nostruk, upper(sp.namapasien_klien) AS namapasien, '-'::text AS noregistrasi,"
            " %1 AS jeniskelamin, 'Umum/Sendiri'::text AS kelompokpasien, pg.namalengkap,"
            " '-'::text AS namaruangan, ru.namaruangan AS ruanganapotik, spd.qtyproduk::text AS jumlah,"
            " spd.hargasatuan::text AS hargasatuan, spd.resepke::text AS resepke,"
            " (spd.qtyproduk * spd.hargasatuan)::text AS subtotal, COALESCE(spd.hargadiscount, 0)::text AS diskon,"
            " COALESCE(spd.hargatambahan, 0)::text AS jasa, '0'::text AS ppn,"
            " (spd.qtyproduk * spd.hargasatuan)::text AS total,"
            " CASE WHEN sp.nosbmlastfk IS NULL THEN 'N' ELSE 'P' END AS statuspaid,"
            " COALESCE(pg3.namalengkap, '-') AS kasir, (spd.qtyproduk * spd.hargadiscount)::text AS diskontotal"
            " FROM strukpelayanan_t sp"
            " LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec%2"
            " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
            " LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk"
            " LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk"
            " LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk"
            " %3 JOIN ruangan_m ru ON ru.id = sp.objectruanganfk")
            // The sex's name whatever its case: the hospital's database compares texts so.
            .arg(registered ? QStringLiteral("CASE WHEN upper(jk.jeniskelamin) = 'LAKI-LAKI' THEN 'L' ELSE 'P' END")
                            : QStringLiteral("'-'::text"),
                 registered ? QStringLiteral(" LEFT JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern"
                                             " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk")
                            : QString(),
                 registered ? QStringLiteral("LEFT") : QStringLiteral("INNER")));
    PharmacyQuery::period(select, QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
        .where(CountedReceipts::standing(QStringLiteral("sp")));
    // The two conditions exclude each other, so no sale is counted in both halves. For a
    // registered patient this column holds the record number that the join to pasien_m matches.
    select.where(registered ? QStringLiteral("sp.nostruk_intern <> '-'") : QStringLiteral("sp.nostruk_intern = '-'"));
    PharmacyQuery::idFilter(select, QStringLiteral("sp.objectpegawaipenanggungjawabfk"), idPegawai);
    // Filtering on ru.id drops sales without a room from the registered half as well, so the left
    // join there makes a difference only while no room is chosen.
    PharmacyQuery::idFilter(select, QStringLiteral("ru.id"), idRuangan);
    return select.filter(QStringLiteral("sp.namakurirpengirim = ?"), karyawan);
}

} // namespace

frmCRPenjualanKaryawanFarmasi::frmCRPenjualanKaryawanFarmasi()
    : PharmacyReportWindow(QStringLiteral("LaporanPenerimaan"), QStringLiteral("LaporanPenjualanHarianFarmasi"))
{
}

void frmCRPenjualanKaryawanFarmasi::Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                          const QString &idRuangan, const QString &, const QString &idPegawai,
                                          const QString &karyawan, const QString &view)
{
    UnionQuery lines;
    // The wrapper around the union adds no placeholder, so the values still match the text in the
    // order the halves were added. In the outer order resepke is text, which puts group "10"
    // before "2".
    for (const bool registered : {true, false})
        lines.add(penjualanKaryawanFarmasiSaleLines(registered, tglAwal, tglAkhir, idRuangan, idPegawai, karyawan));
    // The lines of one sale stay together in the order of their line group.
    const QString sql = QStringLiteral("SELECT * FROM (") + lines.text()
                        + QStringLiteral(") AS penjualan ORDER BY nostruk, tglstruk, resepke, jumlah, hargasatuan");

    ReportDesigner &report = newPharmacyReport(QStringLiteral("crPenjualanHarianFarmasi"), sql, lines.values());
    // Without a title for this selector the definition keeps its own.
    if (const QString title = StaffSaleSelector::title(karyawan); !title.isEmpty())
        setTitle(report, title);
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    // These names replace defaults that suit the prescription queries; recordKey is blank because
    // the select returns no norec. Designated initializers must follow the order in which the
    // struct declares its fields.
    SalesRecapFields{.date = QStringLiteral("tglstruk"),
                     .documentNumber = QStringLiteral("nostruk"),
                     .cashier = QStringLiteral("kasir"),
                     .lineGroup = QStringLiteral("resepke"),
                     .recordKey = QString()}
        .bind(report);
    output(view);
}
