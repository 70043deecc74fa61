/*
 * Prints the returned lines of a period from a single SQL select. Cetak adds the period, the
 * enabled check and the order to a fixed query head, then passes the text and its bound values to
 * the base class, which supplies the report that gets its headings and is output. The window keeps
 * no state of its own between calls.
 */
#include "modules/pharmacyreports/frmCRLaporanRekapRetur.h"

#include "modules/pharmacyreports/PharmacyQuery.h"

namespace {

// A line's total is its unit price less the discount, times the quantity, plus the fee;
// a discount or fee that was never entered counts 0, so the line still adds to the sum.
const QString RekapReturHead = QStringLiteral(
    "SELECT srt.tglretur, srt.noretur, pd.noregistrasi, ps.nocm, ps.namapasien, rup.namaruangan AS ruangan,"
    " kps.kelompokpasien, pg.namalengkap, ru.namaruangan, srt.norec, srt.keteranganlainnya, spd.tglpelayanan,"
    " spd.rke, jkm.jeniskemasan, pr.id AS idproduk, pr.namaproduk, ss.satuanstandar, spd.jumlah::text AS jumlah,"
    " spd.hargajual::text AS hargajual, spd.hargadiscount::text AS hargadiscount, spd.jasa::text AS jasa,"
    " ((spd.hargasatuan - COALESCE(spd.hargadiscount, 0)) * spd.jumlah + COALESCE(spd.jasa, 0))::text AS total"
    " FROM strukretur_t srt"
    " LEFT JOIN strukresep_t sr ON sr.norec = srt.strukresepfk"
    " INNER JOIN pelayananpasienretur_t spd ON spd.strukreturfk = srt.norec"
    " INNER JOIN produk_m pr ON pr.id = spd.produkfk"
    " INNER JOIN jeniskemasan_m jkm ON jkm.id = spd.jeniskemasanfk"
    " INNER JOIN satuanstandar_m ss ON ss.id = spd.satuanviewfk"
    " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN ruangan_m rup ON rup.id = pd.objectruanganlastfk"
    " LEFT JOIN pegawai_m pg ON pg.id = srt.objectpegawaifk"
    " LEFT JOIN ruangan_m ru ON ru.id = srt.objectruanganfk");

} // namespace

frmCRLaporanRekapRetur::frmCRLaporanRekapRetur()
    : PharmacyReportWindow(QStringLiteral("LaporanPenerimaan"), QStringLiteral("LaporanPenjualanHarianFarmasi"))
{
}

void frmCRLaporanRekapRetur::Cetak(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                   const QString &namaPrinted, const QString &view)
{
    // The total worked through: hargasatuan 1000, discount 100, quantity 3 and fee 500 give (1000
    // - 100) * 3 + 500 = 3200; with discount and fee both null it is 3000.
    QueryBuilder query(RekapReturHead);
    // A return without lines gives no row, since its lines are inner joined, while one without a
    // prescription keeps its rows with the patient columns empty. A null statusenabled fails the
    // check like a 0. spd.norec closes the order so that the lines of one return do not change
    // places between runs.
    PharmacyQuery::period(query, QStringLiteral("srt.tglretur"), tglAwal, tglAkhir)
        .where(QStringLiteral("srt.statusenabled::int = 1"))
        .tail(QStringLiteral("ORDER BY srt.noretur, srt.norec, spd.norec"));

    ReportDesigner &report = newPharmacyReport(QStringLiteral("crDetailReturObatAlkes"), query.text(), query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    output(view);
}
