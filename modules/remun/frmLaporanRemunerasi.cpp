/*
 * Lists the single amounts of active closings, without summing them, and prints or previews them.
 * One query does the work: it starts from the amounts, joins the service, visit, patient and room
 * where they exist, and is then narrowed by four optional filters. No period is asked for, so with
 * all filters empty every active closing is covered.
 */
#include "modules/remun/frmLaporanRemunerasi.h"

#include "data/QueryBuilder.h"

namespace {

// Every amount of a closing, whether or not its allocation line, service, visit or
// patient is still found; an amount without a service shows its closing's date and its
// own kind text.
const QString RemunerasiHead = QStringLiteral(
    "SELECT to_char(COALESCE(pp.tglpelayanan, sc.tglclosing), 'DD-MM-YYYY') AS tglpelayanan,"
    " COALESCE(ps.nocm, '-') AS nocm, COALESCE(pd.noregistrasi, '-') AS noregistrasi,"
    " COALESCE(ps.namapasien, '-') AS namapasien, sdp.produkfk, pp.jumlah::text AS jumlah,"
    " COALESCE(pr.namaproduk, dpp.jenis) AS namaproduk,"
    " CASE WHEN pp.isparamedis::int = 1 THEN 'v' ELSE '-' END AS paramedis,"
    " CASE WHEN pp.iscito::int = 1 THEN 'v' ELSE '-' END AS cito,"
    " (CASE WHEN pp.hargasatuan IS NULL THEN 0 ELSE pp.hargasatuan * pp.jumlah END)::text AS hargasatuan,"
    " apd.objectruanganfk, ru.namaruangan, ru.objectdepartemenfk, dp.namadepartemen,"
    " dpp.jenispaginilaitotal::text AS jenispagunilai, sdp.dokterid, pg.namalengkap AS dokter,"
    " br.pasiendaftarfk AS norec_batal, dpp.jpid, pp.norec AS norec_pp, dpp.djpid, djp.detailjenispagu"
    " FROM detailpegawaipagu_t dpp"
    " INNER JOIN strukclosing_t sc ON sc.norec = dpp.strukclosingfk"
    " LEFT JOIN strukdetailpagu_t sdp ON sdp.norec = dpp.norec_sdp"
    " LEFT JOIN pelayananpasien_t pp ON pp.norec = sdp.pelayananpasienfk"
    " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " LEFT JOIN produk_m pr ON pr.id = sdp.produkfk"
    " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN pegawai_m pg ON pg.id = sdp.dokterid"
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
    " LEFT JOIN batalregistrasi_t br ON br.pasiendaftarfk = pd.norec"
    " LEFT JOIN detailjenispagu_t djp ON djp.id = dpp.djpid");

// Amounts without a service come first; the amount's key keeps one request's pages the same.
const QString RemunerasiTail = QStringLiteral("ORDER BY pp.tglpelayanan ASC NULLS FIRST, dpp.norec");

// The request's "/" arrives as "\"; closing numbers are written with "/".
QString closingNumber(QString strNoclosing)
{
    // Works on its own copy, so the caller's text is unchanged: 12\07 comes back as 12/07.
    return strNoclosing.replace(u'\\', u'/');
}

} // namespace

frmLaporanRemunerasi::frmLaporanRemunerasi() : ReportWindow(QStringLiteral("Billing")) {}

// The room and department filters compare columns of outer-joined tables, so setting either also
// drops the amounts without a visit. strDokter is matched to the amount's own pegawaiid, while the
// dokter shown comes from the allocation line's dokterid, so the two can differ.
void frmLaporanRemunerasi::CetakLaporan(const QString &strruangan, const QString &strDept,
                                        const QString &strNoclosing, const QString &strDokter, const QString &view)
{
    QueryBuilder query(RemunerasiHead);
    // Together with the outer join this leaves out amounts whose visit has a cancellation. An
    // amount without a visit finds no cancellation to match and stays. It also means norec_batal
    // is null on every line that comes out.
    query.where(QStringLiteral("br.pasiendaftarfk IS NULL"))
        .where(QStringLiteral("sc.statusenabled::int = 1"))
        .filter(QStringLiteral("apd.objectruanganfk = CAST(? AS integer)"), strruangan)
        .filter(QStringLiteral("ru.objectdepartemenfk = CAST(? AS integer)"), strDept)
        .filter(QStringLiteral("sc.noclosing = ?"), closingNumber(strNoclosing))
        .filter(QStringLiteral("dpp.pegawaiid = CAST(? AS integer)"), strDokter)
        .tail(RemunerasiTail);

    ReportDesigner &report = newReport(QStringLiteral("crLaporanRemunerasi"));
    bindCommand(report, query.text(), query.values());
    printOrPreview(view, QStringLiteral("Billing"));
}
