#include "modules/farmasi/frmCetakFormasiDelegasiPemberianObat.h"

namespace {

const QString FormasiDelegasiPemberianObatPrinterKey = QStringLiteral("FRM-DelegasiPemberianObat");

// The form's lines by the time they were given, then by record key, so two lines of one
// moment always come in the same order. The allergies stand in the page header, so every
// line carries those of all the registration's forms, each text once.
const QString FormQuery = QStringLiteral(
    "SELECT pm.nocm, pm.namapasien, jk.jeniskelamin, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,"
    " pg2.namalengkap AS dpjp, frd.produkfk, pro.namaproduk, frd.dosis, rf.name AS rute,"
    " to_char(frd.tglpelayanan, 'DD-MM-YYYY') AS tgl, to_char(frd.tglpelayanan, 'HH24:MI:SS') AS jam,"
    " pg.namalengkap AS pegawaifarmasi, pg1.namalengkap AS perawat,"
    " (SELECT string_agg(DISTINCT btrim(af.alergi), ', ') FROM formulirobat_t af"
    " WHERE af.norec_pd = pd.norec AND btrim(af.alergi) <> '') AS alergi,"
    " CASE WHEN frd.ispagi::int = 1 THEN 'P' ELSE '' END AS pagi,"
    " CASE WHEN frd.issiang::int = 1 THEN 'S' ELSE '' END AS siang,"
    " CASE WHEN frd.issore::int = 1 THEN 'SR' ELSE '' END AS sore,"
    " CASE WHEN frd.ismalam::int = 1 THEN 'M' ELSE '' END AS malam"
    " FROM formulirobat_t fr"
    " INNER JOIN formulirobatdetail_t frd ON frd.formulirobatfk = fr.norec"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = fr.norec_pd"
    " INNER JOIN produk_m pro ON pro.id = frd.produkfk"
    " LEFT JOIN pegawai_m pg ON pg.id = frd.pegawaifarmasifk"
    " LEFT JOIN pegawai_m pg1 ON pg1.id = frd.perawatfk"
    " LEFT JOIN pegawai_m pg2 ON pg2.id = pd.objectpegawaifk"
    " INNER JOIN pasien_m pm ON pm.id = pd.nocmfk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk"
    " LEFT JOIN routefarmasi rf ON rf.id = frd.routefk"
    " WHERE pd.noregistrasi = ?"
    " ORDER BY frd.tglpelayanan, frd.norec");

} // namespace

frmCetakFormasiDelegasiPemberianObat::frmCetakFormasiDelegasiPemberianObat() : ReportWindow(FormasiDelegasiPemberianObatPrinterKey) {}

void frmCetakFormasiDelegasiPemberianObat::Cetak(const QString &Noregistrasi, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crFormulirPendelegasianPemberianObat"));
    bindCommand(report, FormQuery, {Noregistrasi});
    printOrPreview(view, FormasiDelegasiPemberianObatPrinterKey);
}
