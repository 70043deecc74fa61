/*
 * Prints the inpatient sheet from three reads: the patient's particulars, the count of stays, and
 * one visit of the registration. Cetak runs all three first and then takes one of two ways. With
 * patient and visit both found it fills the main report and its three subreports; with either
 * missing it hides the subreports and leaves the patient fields of the main report unbound. Both
 * ways end in the same print or preview call.
 */
#include "modules/pendaftaran/frmLembarRanap.h"

#include "data/Koneksi.h"
#include "modules/pendaftaran/PatientIdentity.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The visit of the registration in an inpatient unit (departments 16 and 25); of
// several, the first entered.
const QString Admission = QStringLiteral(
    "SELECT to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregis, to_char(pd.tglregistrasi, 'HH24:MI:SS') AS jamregis,"
    " ru.namaruangan, COALESCE(kl.namakelas, ' - ') AS namakelas,"
    " COALESCE(km.namakamar, ru.namaruangan) || ' , ' || COALESCE(kl.namakelas, ' - ') AS namakamar,"
    " COALESCE(pg.namalengkap, ' - ') AS dpjp,"
    " CASE WHEN asal.objectdepartemenfk IN (18, 34, 45, 30, 26) THEN 'Rawat Jalan'"
    " WHEN asal.objectdepartemenfk = 24 THEN 'Gawat Darurat' ELSE '-' END AS asalruangan"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk"
    " LEFT JOIN kamar_m km ON km.id = apd.objectkamarfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " LEFT JOIN ruangan_m asal ON asal.id = pd.objectruanganasalfk"
    " WHERE pd.noregistrasi = ? AND ru.objectdepartemenfk IN (16, 25)"
    " ORDER BY apd.tglregistrasi, apd.norec"
    " LIMIT 1");

// The patient's registrations that were not cancelled and ended in an inpatient unit
// (departments 16, 25 and 26).
const QString InpatientStays = QStringLiteral(
    "SELECT COALESCE(SUM(CASE WHEN ru.objectdepartemenfk IN (16, 25, 26) THEN 1 ELSE 0 END), 0) AS statusinap"
    " FROM pasien_m ps"
    " INNER JOIN pasiendaftar_t pd ON pd.nocmfk = ps.id"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " LEFT JOIN batalregistrasi_t br ON br.pasiendaftarfk = pd.norec"
    " WHERE ps.nocm = ? AND ps.statusenabled::int = 1 AND br.norec IS NULL");

} // namespace

frmLembarRanap::frmLembarRanap()
    : RefreshOptionWindow(QStringLiteral("PasienDaftar"))
{
}

// noCm picks the patient and the count of stays, strNoregis picks the visit, and the two are
// looked up independently, so the caller has to pass a pair that belongs together.
void frmLembarRanap::Cetak(const QString &noCm, const QString &caraBayar, const QString &umur,
                           const QString &Petugas, const QString &strNoregis, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crSubSuratPernyataanRanap"));
    const QVariantList patient{noCm};
    const QString payer = ReportTexts::TextOrDash(caraBayar);
    const QString officer = ReportTexts::TextOrDash(Petugas);
    // SUM without GROUP BY returns one row even when nothing matches, and COALESCE turns its NULL
    // into 0, so an unknown patient has "0" stays.
    const QString stays =
        QString::number(Koneksi::rowsOf(InpatientStays, patient).field(QStringLiteral("statusinap")).toInt());

    const Recordset identity = Koneksi::rowsOf(PatientIdentity::query(), patient);
    const Recordset stay = Koneksi::rowsOf(Admission, {strNoregis});
    const QString responsiblePerson = PatientIdentity::responsiblePersonText(identity);
    // Bound ahead of the branch: the query may find the patient although the visit is missing,
    // which is why the first branch also names the fields to leave unbound.
    bindCommand(report, PatientIdentity::query(), patient);

    // A patient that is not found gets no subreports either, like a registration that is
    // not found.
    if (identity.eof() || stay.eof()) {
        PatientIdentity::suppressSubreports(report, true);
        // Without the registration the statement names nobody, though the patient is found.
        leaveFieldsUnbound(report, {QStringLiteral("penanggungjawab"), QStringLiteral("alamatrmh"),
                                    QStringLiteral("namapasien"), QStringLiteral("alamatlengkap"),
                                    QStringLiteral("namadesakelurahan"), QStringLiteral("kecamatan"),
                                    QStringLiteral("kotakabupaten"), QStringLiteral("nocm"), QStringLiteral("tgllahir"),
                                    QStringLiteral("jeniskelamin"), QStringLiteral("nocmLanjutan")});
    } else {
        // Reads a column of the visit's row as text, a NULL as an empty string. It is defined in
        // this branch because only here is a row known to exist.
        const auto text = [&](const char *column) { return stay.field(QLatin1String(column)).toString(); };
        const QString unit = text("namaruangan");
        const QString stayClass = text("namakelas");

        // txtRuanganKelas joins unit and class with a blank: "Melati" and "Kelas 1" give "Melati
        // Kelas 1". For a registration without a class the query supplies " - " instead.
        setTexts(report, {{QStringLiteral("txtCaraBayar"), payer},
                          {QStringLiteral("txtPetugas"), officer},
                          {QStringLiteral("txtPenanggungJawab"), responsiblePerson},
                          {QStringLiteral("txtKelas"), stayClass},
                          {QStringLiteral("txtRuanganKelas"), unit + u' ' + stayClass}});

        PatientIdentity::suppressSubreports(report, false);
        PatientIdentity::bindSubreports(report, patient);

        // From here to the end of the branch `identity` is this subreport and hides the patient's
        // Recordset of the same name, so patient data has to be read before this line, as
        // responsiblePerson was.
        ReportDesigner &identity = report.OpenSubreport(QStringLiteral("Subreport1"));
        setTexts(identity, {{QStringLiteral("txtUmur"), PatientIdentity::ageText(umur)}});
        setTexts(identity, {{QStringLiteral("txtPetugas"), officer},
                            {QStringLiteral("txtPenanggungJawab"), responsiblePerson},
                            {QStringLiteral("txtRuangan"), unit},
                            {QStringLiteral("txtKelas"), stayClass},
                            {QStringLiteral("txtJumlahRawat"), stays}});

        ReportDesigner &summary = report.OpenSubreport(QStringLiteral("Subreport2"));
        setTexts(summary, {{QStringLiteral("txtPetugas"), officer},
                           {QStringLiteral("txtPenanggungJawab"), responsiblePerson}});

        ReportDesigner &entry = report.OpenSubreport(QStringLiteral("Subreport3"));
        // txtKamarKelas takes namakamar, which the query has already joined with the class: room
        // "A1" in "Kelas 1" gives "A1 , Kelas 1", and without a room the unit's name takes its
        // place. txtAsalRuangan follows from the department of the room of origin: 24 gives "Gawat
        // Darurat", 18 gives "Rawat Jalan", and a missing origin gives "-".
        setTexts(entry, {{QStringLiteral("txtRuangan"), unit},
                         {QStringLiteral("txtTglRegistrasi"), text("tglregis")},
                         {QStringLiteral("txtDpjp"), text("dpjp")},
                         {QStringLiteral("txtCaraBayar"), payer},
                         {QStringLiteral("txtKamarKelas"), text("namakamar")},
                         {QStringLiteral("txtJamRegistrasi"), text("jamregis")},
                         {QStringLiteral("txtJumlahRawat"), stays},
                         {QStringLiteral("txtAsalRuangan"), text("asalruangan")},
                         {QStringLiteral("txtPenanggungJawab"), responsiblePerson},
                         {QStringLiteral("txtPetugas"), officer}});
    }

    printOrPreview(view, QStringLiteral("LembarRawatInap"));
}
