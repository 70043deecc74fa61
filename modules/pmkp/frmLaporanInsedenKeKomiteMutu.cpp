/*
 * Prints one incident report, found by its norec. The same query is run directly for the row that
 * fills the text objects and bound to the report as its command. Plain texts, texts with a dash
 * and marked boxes are gathered in one list and set together before printing; the choice of boxes
 * is left to IncidentMarkBoxes, which reads its columns from the same row.
 */
#include "modules/pmkp/frmLaporanInsedenKeKomiteMutu.h"

#include "data/Koneksi.h"
#include "modules/pmkp/IncidentMarkBoxes.h"
#include "printing/compose/ReportTexts.h"

namespace {

// Passed to the constructor and again when printing, so that both use the same printer setting.
const QString InsedenKeKomiteMutuPrinterKey = QStringLiteral("PasienDaftar");

// The date and time texts come before the row's columns: fields are found by name without
// regard to case, the first of equal names winning, and tglMasuk is also the column tglmasuk.
const QString Report = QStringLiteral(
    "SELECT to_char(li.tglahir, 'DD-MM-YYYY') AS tglLahir, to_char(li.tglmasuk, 'DD-MM-YYYY') AS tglMasuk,"
    " to_char(li.tglmasuk, 'HH24:MI:SS') AS JamMasuk, to_char(li.tglinsiden, 'DD-MM-YYYY') AS tglInsiden,"
    " to_char(li.tglinsiden, 'HH24:MI:SS') AS JamInsiden, to_char(li.tgllapor, 'DD-MM-YYYY') AS tglLapor,"
    " to_char(li.tglterima, 'DD-MM-YYYY') AS tglTerima,"
    " li.*, jk.jeniskelamin, ru.namaruangan, kp.kelompokpasien"
    " FROM laporaninsideninternal_t li"
    " INNER JOIN jeniskelamin_m jk ON jk.id = li.jeniskelaminfk"
    " INNER JOIN ruangan_m ru ON ru.id = li.ruanganfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = li.penanggungbiayapasienfk"
    " WHERE li.norec = ?");

// Text objects and their columns; a NULL prints as an empty text.
const QList<QPair<QString, QString>> Texts = {
    {QStringLiteral("txtNamaPasien"), QStringLiteral("namapasien")},
    {QStringLiteral("txtNoCm"), QStringLiteral("noCm")},
    {QStringLiteral("txtTglLahir"), QStringLiteral("tglLahir")},
    {QStringLiteral("txtRuangan"), QStringLiteral("namaruangan")},
    {QStringLiteral("txtJamMasuk"), QStringLiteral("JamMasuk")},
    {QStringLiteral("txtTglMasuk"), QStringLiteral("tglMasuk")},
    {QStringLiteral("txtTglInsiden"), QStringLiteral("tglInsiden")},
    {QStringLiteral("txtJamInsiden"), QStringLiteral("JamInsiden")},
    {QStringLiteral("txtInsiden"), QStringLiteral("insiden")},
    {QStringLiteral("txtKronologis"), QStringLiteral("kronologisinsiden")},
    {QStringLiteral("txtTempatInsiden"), QStringLiteral("tempatinsiden")},
    {QStringLiteral("txtUnitTerkait"), QStringLiteral("unitterkait")},
    {QStringLiteral("txtPenanganan"), QStringLiteral("penanganan")},
    {QStringLiteral("txtLangkahPenanganan"), QStringLiteral("langkahpenanganan")},
    {QStringLiteral("txtPembuatLaporan"), QStringLiteral("pembuatlaporan")},
    {QStringLiteral("txtPenerimaLaporan"), QStringLiteral("penerimalaporan")},
    {QStringLiteral("txtTglLapor"), QStringLiteral("tglLapor")},
    {QStringLiteral("txtTglTerima"), QStringLiteral("tglTerima")},
};

// Text objects that print "-" for a NULL.
const QList<QPair<QString, QString>> DashTexts = {
    {QStringLiteral("txtLain5"), QStringLiteral("lain5")}, {QStringLiteral("txtLain6"), QStringLiteral("lain6")},
    {QStringLiteral("txtLain7"), QStringLiteral("lain7")}, {QStringLiteral("txtLain9"), QStringLiteral("lain9")},
    {QStringLiteral("txtTim13"), QStringLiteral("Tim13")}, {QStringLiteral("txtPetugas13"), QStringLiteral("Petugas13")},
};

} // namespace

frmLaporanInsedenKeKomiteMutu::frmLaporanInsedenKeKomiteMutu() : ReportWindow(InsedenKeKomiteMutuPrinterKey) {}

// norec is the query's one value, and view is passed on unchanged to the final print step.
void frmLaporanInsedenKeKomiteMutu::Cetak(const QString &norec, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanInsidenKeKomiteMutu"));
    const Recordset row = Koneksi::rowsOf(Report, {norec});
    bindCommand(report, Report, {norec});
    // Besides an unknown norec, a report whose sex or room has no matching record gives no row
    // either, because both tables are inner joined. The payer group is left joined, so its absence
    // does not stop the print.
    if (row.bof()) {
        // The report has already been created and bound by now, so it is unloaded before leaving
        // and nothing is printed.
        unload();
        return;
    }

    QList<QPair<QString, QString>> texts;
    // PostgreSQL folds unquoted aliases to lower case, so a name such as tglLahir is found only
    // because the field lookup ignores case.
    for (const auto &[object, column] : Texts)
        texts.append({object, row.field(column).toString()});
    // These columns go through ValueOrDash instead of toString, which would turn a NULL into an
    // empty text.
    for (const auto &[object, column] : DashTexts)
        texts.append({object, ReportTexts::ValueOrDash(row.field(column))});
    // A box is a text object that receives the mark as its text, so each box name in the table has
    // to exist in the report. A grading of 2 and a jenisinsiden of 4 add entries for chkGrading2
    // and chkJenisInsiden4; boxes that are not chosen get no entry. The lambda refers to row,
    // which outlives the call.
    for (const QString &box : IncidentMarkBoxes::marked([&](const QString &column) { return row.field(column); }))
        texts.append({box, ReportTexts::PrintedMark(QStringLiteral("P"))});
    setTexts(report, texts);

    // Comes last, since texts set after this would miss the printout.
    printOrPreview(view, InsedenKeKomiteMutuPrinterKey);
}
