/*
 * Prints the letter of one patient appointment. The two public methods differ only in the
 * condition they pass to printLetter, which joins it to the shared query, takes the newest
 * matching entry and fills the letter from that row. The values are written into the report as
 * finished texts, with no command bound to it, so blanks and date patterns are settled here.
 */
#include "modules/pendaftaran/frmCRCetakPasienPerjanjian.h"

#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/DateFormat.h"

namespace {

// The inner joins leave out an appointment whose patient, doctor or room is not found, so it
// counts as no appointment at all. The condition is appended straight after this text and must
// start with a space.
const QString PasienPerjanjianHead = QStringLiteral(
    "SELECT pp.noperjanjian, ps.nocm, upper(ps.namapasien) AS namapasien,"
    " COALESCE(upper(ps.namakeluarga), ' - ') AS namakeluarga, pp.tglinput, pp.tglperjanjian, pg.namalengkap,"
    " ru.namaruangan, pp.keterangan"
    " FROM pasienperjanjian_t pp"
    " INNER JOIN pasien_m ps ON ps.id = pp.objectpasienfk"
    " INNER JOIN pegawai_m pg ON pg.id = pp.objectdokterfk"
    " INNER JOIN ruangan_m ru ON ru.id = pp.objectruanganfk");

// Newest entry first; an appointment without an input time counts as the oldest.
const QString NewestFirst = QStringLiteral(" ORDER BY pp.tglinput DESC NULLS LAST, pp.norec");

// An appointment without a value prints " - " there, as a patient without a family name.
const QString Missing = QStringLiteral(" - ");

QString textOf(const Recordset &row, const char *column)
{
    // Missing is passed so that a blank looks like the ' - ' the query itself puts for
    // namakeluarga.
    return ReportTexts::ValueOrDash(row.field(QLatin1String(column)), Missing);
}

QString momentOf(const Recordset &row, const char *column, const QString &pattern)
{
    const QVariant value = row.field(QLatin1String(column));
    // One column can serve two texts: a tglperjanjian of 5 March 2024 09:30 prints as 05-03-2024
    // with the date pattern and as 09:30 with the time pattern.
    return value.isNull() ? Missing : DateFormat::apply(value.toDateTime(), pattern);
}

} // namespace

frmCRCetakPasienPerjanjian::frmCRCetakPasienPerjanjian()
    : ReportWindow(QStringLiteral("Kwitansi"))
{
}

void frmCRCetakPasienPerjanjian::CetakPerjanjian(const QString &strNorec, const QString &strIdPegawai,
                                                 const QString &view)
{
    printLetter(QStringLiteral(" WHERE pp.norec = ?"), strNorec, strIdPegawai, view);
}

void frmCRCetakPasienPerjanjian::CetakPerjanjianbypasienID(const QString &strpasienID, const QString &strIdPegawai,
                                                           const QString &view)
{
    // A patient may have several appointments; the one entered last is printed, whatever the dates
    // of the appointments themselves.
    printLetter(QStringLiteral(" WHERE pp.objectpasienfk = ?"), strpasienID, strIdPegawai, view);
}

void frmCRCetakPasienPerjanjian::printLetter(const QString &filter, const QString &value,
                                             const QString &strIdPegawai, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crCetakPasienPerjanjian"));
    const Recordset row =
        Koneksi::rowsOf(PasienPerjanjianHead + filter + NewestFirst + QStringLiteral(" LIMIT 1"), {value});
    // The report was already created above, so without an appointment the window is unloaded again
    // and nothing is printed.
    if (row.eof()) {
        unload();
        return;
    }

    setTexts(report, {
        {QStringLiteral("txtNoPerjanjian"), textOf(row, "noperjanjian")},
        {QStringLiteral("txtNoCm"), textOf(row, "nocm")},
        {QStringLiteral("txtNamaPasien"), textOf(row, "namapasien")},
        {QStringLiteral("txtNamaKeluarga"), textOf(row, "namakeluarga")},
        {QStringLiteral("txtTglInput"), momentOf(row, "tglinput", QStringLiteral("dd-MM-yyyy HH:mm"))},
        {QStringLiteral("txtTglPerjanjian"), momentOf(row, "tglperjanjian", QStringLiteral("dd-MM-yyyy"))},
        {QStringLiteral("txtJamPerjanjian"), momentOf(row, "tglperjanjian", QStringLiteral("HH:mm"))},
        {QStringLiteral("txtRuangan"), textOf(row, "namaruangan")},
        {QStringLiteral("txtDokter"), textOf(row, "namalengkap")},
        {QStringLiteral("txtKeterangan"), textOf(row, "keterangan")},
        {QStringLiteral("txtTempatTanggal"), ReportTexts::PlaceAndToday()},
        {QStringLiteral("txtPetugas"), strIdPegawai},
    });

    printOrPreview(view, QStringLiteral("Perjanjian"));
}
