/*
 * Prints one inpatient resume, chosen by patient number and resume key. query() joins this
 * report's columns, joins and conditions with the shared pieces from ResumeQuery. Cetak uses the
 * same text and values twice: it first reads the summary itself to set it as a text on the report,
 * then hands the query to the report as its command for the other fields.
 */
#include "modules/rekammedis/frmCrResumeRawatInap.h"

#include "data/Koneksi.h"
#include "modules/rekammedis/ResumeQuery.h"
#include "printing/compose/ReportTexts.h"

namespace {

// Ends in a comma because the age column follows directly; a column added here must keep it.
const QString ColumnsBeforeAge = QStringLiteral(
    "SELECT rm.norec, to_char(rm.tglresume, 'DD-MM-YYYY HH24:MI') AS tglresume, ru.namaruangan,"
    " pg.namalengkap AS namadokter, rm.ringkasanriwayatpenyakit, rm.pemeriksaanfisik, rm.pemeriksaanpenunjang,"
    " rm.hasilkonsultasi, rm.terapi, rm.diagnosisawal, rm.diagnosissekunder, rm.tindakanprosedur, rm.alergi,"
    " rm.diet, rm.instruksianjuran, rm.hasillab, rm.kondisiwaktukeluar, rm.pengobatandilanjutkan,"
    " rm.koderesume, rm.pegawaifk, pd.noregistrasi, to_char(pd.tglregistrasi, 'DD-MM-YYYY HH24:MI') AS tglregistrasi,"
    " ps.nocm, ps.namapasien, dt.namaobat, dt.jumlah, dt.dosis, dt.frekuensi, dt.carapemberian,"
    " kps.kelompokpasien, to_char(pd.tglpulang, 'DD-MM-YYYY HH24:MI') AS tglpulang,"
    " ru2.namaruangan AS ruanganterakhir, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, ");

// One row per medicine line, one with empty medicine columns for a resume without any.
const QString ColumnsAfterAge = QStringLiteral(", jk.jeniskelamin");

// These joins use the rm, apd and pd aliases, so they must follow visitSource(). Both conditions
// must hold: a resume key under another patient's number finds nothing.
const QString JoinsAndConditions = QStringLiteral(
    " LEFT JOIN resumemedisdetail_t dt ON dt.resumefk = rm.norec"
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN ruangan_m ru2 ON ru2.id = pd.objectruanganlastfk"
    " LEFT JOIN pegawai_m pg ON pg.id = rm.pegawaifk"
    " WHERE rm.statusenabled::int = 1 AND rm.keteranganlainnya = 'RawatInap' AND ps.nocm = ? AND rm.norec = ?"
    " ORDER BY dt.norec");

// Joined at call time, with the age column inside the select list and the shared FROM before this
// report's own joins.
QString query()
{
    return ColumnsBeforeAge + ResumeQuery::ageColumn() + ColumnsAfterAge + ResumeQuery::visitSource()
           + JoinsAndConditions;
}

} // namespace

frmCrResumeRawatInap::frmCrResumeRawatInap()
    : ReportWindow(QStringLiteral("PasienDaftar"))
{
}

void frmCrResumeRawatInap::Cetak(const QString &noCm, const QString &norec, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crResumeRawatInap"));
    const QString sql = query();
    // In the order of the question marks: ps.nocm first, then rm.norec.
    const QVariantList values{noCm, norec};

    // A resume that is not found and one without a summary both print "-".
    const QString summary =
        ReportTexts::FieldOrDash(Koneksi::rowsOf(sql, values), QStringLiteral("ringkasanriwayatpenyakit"));

    // The query stays the member's own: the shared SQL texts keep what other documents put there.
    ReportCommand command;
    command.CommandText = sql;
    command.parameters = values;
    report.Database().AddADOCommand(command);

    // Set after the command is added and before printing. One value is enough, because the
    // medicine rows all repeat the same resume's summary.
    setTexts(report, {{QStringLiteral("txtRingkasanRiwayatPenyakit"), summary}});
    printOrPreview(view, QStringLiteral("PasienDaftar"));
}
