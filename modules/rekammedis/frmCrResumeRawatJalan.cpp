/*
 * Prints the enabled outpatient resumes of one patient as a single report. The query is put
 * together from this report's columns and joins around the shared pieces of ResumeQuery, and Cetak
 * binds the patient number as its only value. Unlike the inpatient resume, it takes no resume key,
 * so the result has one row per resume, oldest first, with the patient's identity repeated in
 * each.
 */
#include "modules/rekammedis/frmCrResumeRawatJalan.h"

#include "modules/rekammedis/ResumeQuery.h"

#include "data/FirstAddress.h"

namespace {

// Ends in a comma because the age column follows. That age is reckoned at the time of printing, so
// an old resume shows the patient's present age.
const QString ResumeRawatJalanColumnsBeforeAge = QStringLiteral(
    "SELECT rm.norec, to_char(rm.tglresume, 'DD-MM-YYYY HH24:MI') AS tglresume, ru.namaruangan,"
    " rm.diagnosisawal AS diagnosis, rm.icd, rm.jenispemeriksaan, rm.riwayatlalu, pg.namalengkap AS namadokter,"
    " rm.pegawaifk, pd.noregistrasi, pd.tglregistrasi, ps.nocm, ps.namapasien, ps.namakeluarga,"
    " to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, ");

// Starts with a comma to carry on after the age column. The address and lookup columns come from
// left joins, so a missing entry leaves its column empty and the resume still prints.
const QString ResumeRawatJalanColumnsAfterAge = QStringLiteral(
    ", jk.jeniskelamin, alm.alamatlengkap, kk.namakotakabupaten, ps.notelepon, dk.namadesakelurahan,"
    " kc.namakecamatan, ps.nohp, ps.tempatlahir, agm.agama, kbs.name AS kebangsaan, pkj.pekerjaan,"
    " ps.noidentitas || ' / ' || ps.paspor AS noidentitas, stp.statusperkawinan, kps.kelompokpasien");

// Of several address rows of a patient the first recorded is printed, so each resume
// prints once.
const QString ResumeRawatJalanJoinsAndConditions = FirstAddress::join(QStringLiteral("alm")) + QStringLiteral(
    " LEFT JOIN kotakabupaten_m kk ON kk.id = alm.objectkotakabupatenfk"
    " LEFT JOIN desakelurahan_m dk ON dk.id = alm.objectdesakelurahanfk"
    " LEFT JOIN kecamatan_m kc ON kc.id = alm.objectkecamatanfk"
    " LEFT JOIN agama_m agm ON agm.id = ps.objectagamafk"
    " LEFT JOIN kebangsaan_m kbs ON kbs.id = ps.objectkebangsaanfk"
    " LEFT JOIN pekerjaan_m pkj ON pkj.id = ps.objectpekerjaanfk"
    " LEFT JOIN statusperkawinan_m stp ON stp.id = ps.objectstatusperkawinanfk"
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN pegawai_m pg ON pg.id = rm.pegawaifk"
    " WHERE rm.statusenabled::int = 1 AND rm.keteranganlainnya = 'RawatJalan' AND ps.nocm = ?"
    " ORDER BY rm.tglresume, rm.norec");

QString resumeRawatJalanQuery()
{
    // The order matters: visitSource() introduces rm, apd, pd and ps, which the joins after it
    // refer to, and the address join must precede the city, village and district joins that use
    // alm.
    return ResumeRawatJalanColumnsBeforeAge + ResumeQuery::ageColumn() + ResumeRawatJalanColumnsAfterAge + ResumeQuery::visitSource()
           + ResumeRawatJalanJoinsAndConditions;
}

} // namespace

frmCrResumeRawatJalan::frmCrResumeRawatJalan()
    : ReportWindow(QStringLiteral("PasienDaftar"))
{
}

void frmCrResumeRawatJalan::Cetak(const QString &noCm, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crResumeRawatJalan"));
    // The one value fills the single question mark, ps.nocm. Resumes with the same time are
    // ordered by norec, which keeps their order the same from one print to the next.
    bindCommand(report, resumeRawatJalanQuery(), {noCm});
    printOrPreview(view, QStringLiteral("PasienDaftar"));
}
