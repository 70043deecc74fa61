// The national insurer's eligibility letters of frmCetakPendaftaran.
#include "modules/pendaftaran/frmCetakPendaftaran.h"

#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"

namespace {

// Both letter queries build on these aliases, so renaming one here breaks their column lists. The
// left joins keep a letter whose insured person, diagnosis or class is not recorded; the condition
// on pd.noregistrasi still demands a registration. The class kl is the one the insurance covers,
// not the class of the registration.
const QString LetterJoins = QStringLiteral(
    " FROM pemakaianasuransi_t pa"
    " LEFT JOIN asuransipasien_m ap ON ap.id = pa.objectasuransipasienfk"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = pa.noregistrasifk"
    " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " LEFT JOIN diagnosa_m dg ON dg.id = pa.diagnosisfk"
    " LEFT JOIN kelas_m kl ON kl.id = ap.objectkelasdijaminfk");

// Department 16 is inpatient care.
const QString OlderLetterQuery = QStringLiteral(
    "SELECT pa.nosep, pa.tanggalsep, pa.nokepesertaan, ps.nocm, pd.noregistrasi, pa.norujukan, ap.namapeserta,"
    " ps.tgllahir, jk.jeniskelamin, ru.namaruangan, ru.kodeexternal AS namapolibpjs, pa.ppkrujukan,"
    " CASE WHEN ru.objectdepartemenfk = 16 THEN 'Rawat Inap' ELSE 'Rawat Jalan' END AS jenisrawat,"
    " dg.kddiagnosa, COALESCE(dg.namadiagnosa, '-') AS namadiagnosa, ps.nocm, ap.jenispeserta, ap.kdprovider,"
    " ap.nmprovider, kl.namakelas, pa.catatan")
                                 + LetterJoins
                                 + QStringLiteral(" WHERE pd.noregistrasi = ? ORDER BY pa.norec");

// Differs from the older query in what it takes as source: the birth date is the insured person's,
// not the patient's. The clinic is the referral's when polirujukankode is filled, otherwise the
// last room. The class is given for department 16 only, "-" elsewhere. Rows without a letter
// number are left out. The accident guarantor's code is compared as text, and a null or unlisted
// code gives "-".
const QString LetterQuery = QStringLiteral(
    "SELECT pa.nosep, pa.tanggalsep, pa.nokepesertaan, ps.nocm, pd.noregistrasi, pa.norujukan, ap.namapeserta,"
    " ap.tgllahir, jk.jeniskelamin,"
    " CASE WHEN pa.polirujukankode IS NULL THEN ru.namaruangan ELSE pa.polirujukannama END AS namaruangan,"
    " ru.kdinternal AS namapolibpjs, pa.ppkrujukan,"
    " CASE WHEN ru.objectdepartemenfk = 16 THEN 'R. Inap' ELSE 'R. Jalan' END AS jenisrawat,"
    " dg.kddiagnosa, COALESCE(dg.namadiagnosa, '-') AS namadiagnosa, ap.jenispeserta, ap.kdprovider,"
    " ap.nmprovider, pa.catatan,"
    " CASE WHEN ru.objectdepartemenfk = 16 THEN kl.namakelas ELSE '-' END AS namakelas,"
    " ap.notelpmobile, pa.penjaminlaka,"
    " CASE pa.penjaminlaka WHEN '1' THEN 'Jasa Raharja PT' WHEN '2' THEN 'BPJS Ketenagakerjaan'"
    " WHEN '3' THEN 'TASPEN PT' WHEN '4' THEN 'ASABRI PT' ELSE '-' END AS penjaminlakalantas,"
    " pa.prolanisprb")
                            + LetterJoins
                            + QStringLiteral(" WHERE pd.noregistrasi = ? AND pa.nosep IS NOT NULL ORDER BY pa.norec");

const QString PendaftaranSepProfileQuery = QStringLiteral("SELECT namalengkap FROM profile_m WHERE id = ?");

using ReportTexts::FieldOrDash;

// Letters are dated day/month/year with a slash whatever the workstation's settings.
QString dateOrDash(const Recordset &row, const QString &column)
{
    // The time of day is dropped: 5 March 2021 at 14:30 prints as 05/03/2021. Only a null becomes
    // a dash.
    const QVariant value = row.field(column);
    return value.isNull() ? QStringLiteral("-") : value.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}

// A null comes out as an empty text, not a dash. It serves the two halves of txtPoli, which are
// joined by a slash.
QString orEmpty(const Recordset &row, const QString &column)
{
    return row.field(column).toString();
}

// The text objects both layouts set from the letter's first row.
QList<QPair<QString, QString>> letterTexts(const Recordset &row)
{
    // The row must exist, so callers test eof() first. Each column named here has to be supplied
    // by both letter queries under the same alias. For txtPoli a code INT and a room ANAK give
    // "INT / ANAK", and with both missing only " / " remains.
    return {
        {QStringLiteral("txtNoSep"), FieldOrDash(row, QStringLiteral("nosep"))},
        {QStringLiteral("txtTglSep"), dateOrDash(row, QStringLiteral("tanggalsep"))},
        {QStringLiteral("txtNoKartu"), FieldOrDash(row, QStringLiteral("nokepesertaan"))},
        {QStringLiteral("txtNamaPeserta"), FieldOrDash(row, QStringLiteral("namapeserta"))},
        {QStringLiteral("txtJenisKelamin"), FieldOrDash(row, QStringLiteral("jeniskelamin"))},
        {QStringLiteral("txtTglLahir"), dateOrDash(row, QStringLiteral("tgllahir"))},
        {QStringLiteral("txtPoli"), orEmpty(row, QStringLiteral("namapolibpjs")) + QStringLiteral(" / ")
                                        + orEmpty(row, QStringLiteral("namaruangan"))},
        {QStringLiteral("txtFaskes"), FieldOrDash(row, QStringLiteral("nmprovider"))},
        {QStringLiteral("txtPeserta"), FieldOrDash(row, QStringLiteral("jenispeserta"))},
        {QStringLiteral("txtJenisRawat"), FieldOrDash(row, QStringLiteral("jenisrawat"))},
        {QStringLiteral("txtNoCm"), FieldOrDash(row, QStringLiteral("nocm"))},
        {QStringLiteral("txtDiagnosa"), FieldOrDash(row, QStringLiteral("namadiagnosa"))},
        {QStringLiteral("txtKelas"), FieldOrDash(row, QStringLiteral("namakelas"))},
        {QStringLiteral("txtCatatan"), FieldOrDash(row, QStringLiteral("catatan"))},
        {QStringLiteral("txtNoRegistrasi"), FieldOrDash(row, QStringLiteral("noregistrasi"))},
    };
}

} // namespace

// strNorec is compared with the registration number. When a registration has several insurance
// rows, all of them are bound to the report, while the texts come from the first by pa.norec. This
// query does not ask for a letter number, so a row without one is still printed.
void frmCetakPendaftaran::cetakSep(const QString &strNorec, const QString &kdProfile, const QString &view)
{
    printDocument({QStringLiteral("crCetakSJP"), QStringLiteral("CetakSep")}, view, OnFailure::MessageBox,
                  [&](ReportDesigner &report) {
                      // Stays empty when the caller sends no profile. txtNamaRS is set either way,
                      // also when no letter is found, so the definition's own text there never
                      // remains.
                      QString hospital;
                      if (!kdProfile.isEmpty()) {
                          hospital = FieldOrDash(Koneksi::rowsOf(PendaftaranSepProfileQuery, {kdProfile}),
                                                 QStringLiteral("namalengkap"));
                      }
                      const Recordset letter = Koneksi::rowsOf(OlderLetterQuery, {strNorec});
                      bindQuery(report, OlderLetterQuery, {strNorec});
                      report.ReportObjects().Item(QStringLiteral("txtNamaRS")).SetText(hospital);
                      if (!letter.eof())
                          setTexts(report, letterTexts(letter));
                  });
}

// The hospital's name is not set for this layout, so no profile is needed.
void frmCetakPendaftaran::cetakSepNew(const QString &strNorec, const QString &view)
{
    printDocument({QStringLiteral("crCetakSEP"), QStringLiteral("CetakSep")}, view, OnFailure::MessageBox,
                  [&](ReportDesigner &report) {
                      const Recordset letter = Koneksi::rowsOf(LetterQuery, {strNorec});
                      bindQuery(report, LetterQuery, {strNorec});
                      // This also covers a registration that has insurance rows but no letter
                      // number in them, since the query drops those. The definition's texts then
                      // stay as they are.
                      if (letter.eof())
                          return;
                      setTexts(report, letterTexts(letter));
                      // These columns exist only in LetterQuery. Moved into letterTexts they would
                      // be asked of the older query as well, which does not select them.
                      setTexts(report, {
                          {QStringLiteral("txtNoTelp"), FieldOrDash(letter, QStringLiteral("notelpmobile"))},
                          {QStringLiteral("txtPenjamin"), FieldOrDash(letter, QStringLiteral("penjaminlakalantas"))},
                          {QStringLiteral("txtProlanis"), FieldOrDash(letter, QStringLiteral("prolanisprb"))},
                      });
                  });
}
