// The national insurer's claim form of frmCetakPendaftaran.
#include "modules/pendaftaran/frmCetakPendaftaran.h"

#include "data/FirstAddress.h"
#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"

namespace {

// One row per insurance-use row of the registration, with the patient's first address.
// Department 16 is inpatient care, the only one whose class the insurer guarantees.
const QString ClaimFormQuery = QStringLiteral(
    "SELECT ps.namapasien, COALESCE(al.alamatlengkap, '-') AS alamatlengkap, pa.nosep, pa.tanggalsep,"
    " pa.nokepesertaan, to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregistrasi, ps.nocm, pd.noregistrasi,"
    " pa.norujukan, ap.namapeserta, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, jk.jeniskelamin,"
    " ru.namaruangan, ru.kdinternal AS namapolibpjs, pa.ppkrujukan,"
    " CASE WHEN ru.objectdepartemenfk = 16 THEN 'R. Inap' ELSE 'R. Jalan' END AS jenisrawat,"
    " dg.kddiagnosa, COALESCE(dg.namadiagnosa, '') AS namadiagnosa, ap.jenispeserta, ap.kdprovider,"
    " ap.nmprovider, pa.catatan,"
    " CASE WHEN ru.objectdepartemenfk = 16 THEN kl.namakelas ELSE '-' END AS namakelas,"
    " ap.notelpmobile, pa.penjaminlaka,"
    " CASE pa.penjaminlaka WHEN '1' THEN 'Jasa Raharja PT' WHEN '2' THEN 'BPJS Ketenagakerjaan'"
    " WHEN '3' THEN 'TASPEN PT' WHEN '4' THEN 'ASABRI PT' ELSE '-' END AS penjaminlakalantas,"
    " pa.prolanisprb, COALESCE(ps.noasuransilain, '-') AS noasuransilain, ps.hubungankeluargapj"
    " FROM pasiendaftar_t pd"
    " LEFT JOIN pemakaianasuransi_t pa ON pa.noregistrasifk = pd.norec"
    " LEFT JOIN asuransipasien_m ap ON ap.id = pa.objectasuransipasienfk"
    " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " LEFT JOIN diagnosa_m dg ON dg.id = pa.diagnosisfk"
    " LEFT JOIN kelas_m kl ON kl.id = ap.objectkelasdijaminfk")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " WHERE pd.noregistrasi = ?"
    " ORDER BY pd.norec, pa.norec");

// Returns at most one row, so officerOf() needs to look only at the first.
const QString OfficerQuery = QStringLiteral("SELECT namalengkap, nippns FROM pegawai_m WHERE id = ? ORDER BY id LIMIT 1");

using ReportTexts::ValueOrDash;

// The dashes are what the form shows for an unknown officer, so returning {} is a complete answer.
// The order of the fields matters: officerOf() fills them by position, name first.
struct Officer {
    QString name = QStringLiteral("-");
    QString number = QStringLiteral("-");
};

// An empty id or one without a staff row gives two dashes. With a row, each field falls back on
// its own: an officer without nippns keeps the name, and the form reads "Nip. -".
Officer officerOf(const QString &Petugas)
{
    if (Petugas.isEmpty())
        return {};
    const Recordset staff = Koneksi::rowsOf(OfficerQuery, {Petugas});
    if (staff.eof())
        return {};
    return {ValueOrDash(staff.field("namalengkap")), ValueOrDash(staff.field("nippns"))};
}

} // namespace

void frmCetakPendaftaran::cetakBlangkoBpjs(const QString &strNorec, const QString &Petugas, const QString &view)
{
    // Printed, the form's first page comes out twice: one for the insurer, one for the file.
    const PrintRun firstPageTwice{2, 1, 1};
    printDocument({QStringLiteral("crCetakBlangkoBpjs"), QStringLiteral("BlangkoBpjs"), firstPageTwice}, view,
                  OnFailure::ReachCaller, [&](ReportDesigner &report) {
                      // The officer and the claim are looked up before anything is bound; a
                      // database failure in either leaves through printDocument() and reaches the
                      // caller.
                      const Officer officer = officerOf(Petugas);
                      // The texts below come from the first row of this result, while the report
                      // gets all rows of the same query. With several insurance-use rows, the
                      // order by pa.norec decides which one is first. A registration without such
                      // a row still yields one, with nulls in the pa columns, as that table is
                      // LEFT JOINed.
                      const Recordset claim = Koneksi::rowsOf(ClaimFormQuery, {strNorec});
                      bindQuery(report, ClaimFormQuery, {strNorec});
                      // True only when no registration has this number. The return ends the
                      // filling alone: printDocument() still goes on to printOrPreview().
                      if (claim.eof())
                          return;
                      // A registration whose patient lacks a name, birth date, gender or
                      // number still gets its form, with the gap marked.
                      const QString name = ValueOrDash(claim.field("namapasien"));
                      // Already text from the query's to_char, day first: 17 August 1990 arrives
                      // as "17-08-1990". No date formatting is needed here.
                      const QString born = ValueOrDash(claim.field("tgllahir"));
                      const QString gender = ValueOrDash(claim.field("jeniskelamin"));
                      // Name, birth date and gender each appear in two places on the form, so both
                      // objects get the same prepared value and cannot differ. Null addresses and
                      // other-insurance numbers are already "-" from the query's COALESCE.
                      // txtTitik is a line of 35 dots.
                      setTexts(report, {
                          {QStringLiteral("txtNamaPasien"), name},
                          {QStringLiteral("txtNamaPasien2"), name},
                          {QStringLiteral("txtTglLahir"), born},
                          {QStringLiteral("txtTglLahir2"), born},
                          {QStringLiteral("txtJenisKelamin"), gender},
                          {QStringLiteral("txtJenisKelamin2"), gender},
                          {QStringLiteral("txtNoCm"), ValueOrDash(claim.field("nocm"))},
                          {QStringLiteral("txtTglRegistrasi"), ValueOrDash(claim.field("tglregistrasi"))},
                          {QStringLiteral("txtNoAsuransiLain"), ValueOrDash(claim.field("noasuransilain"))},
                          {QStringLiteral("txtTitik"), QString(35, u'.')},
                          {QStringLiteral("txtAlamat"), ValueOrDash(claim.field("alamatlengkap"))},
                          {QStringLiteral("txtHubungan"), ValueOrDash(claim.field("hubungankeluargapj"))},
                          {QStringLiteral("txtPetugas"), officer.name},
                          {QStringLiteral("txtNip"), QStringLiteral("Nip. ") + officer.number},
                      });
                      // Kept out of the list above because its text is not a value of the claim:
                      // it is derived from the wording the definition holds for that line.
                      placeOnDateLine(report);
                  });
}
