/*
 * Prints the documentation request letter with the agenda of a training plan. Cetak joins its own
 * select list, joins and grouping with the shared plan columns, the plan condition and the head
 * and speaker joins of the speaker letter, then passes the query to printLetter. The grouping
 * folds equal agenda lines, and the callback forms the day and period texts from the first row.
 */
#include "modules/sdm/frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber.h"

#include "modules/sdm/frmSuratPermohonanNarasumber.h"
#include "text/DateWords.h"

namespace {

// Equal rows come once: grouped by every source column shown. The head's positions come in
// one text, so that a head of two positions does not list each agenda line twice. Agenda lines
// by date, then agenda, then the rest of what tells two lines apart.
const QString AgendaLines = QStringLiteral(
    ", kp.namalengkap AS kepalainstalasi,"
    " (SELECT string_agg(jb.namajabatan, ', ' ORDER BY mj.objectjabatanfk, mj.id)"
    "  FROM mappegawaijabatantounitkerja_m mj JOIN jabatan_m jb ON jb.id = mj.objectjabatanfk"
    "  WHERE mj.objectpegawaifk = kp.id) AS jabataninstalasi, kp.nippns AS nipkpi,"
    " ns.id AS narasumberfk, ns.namalengkap AS narasumber, ag.norec, ad.tglpelatihan AS \"tglPelatihan\","
    " ad.sesikegiatan, ad.keterangan, ad.jpl"
    " FROM strukplanning_t sp");
// Left joins keep a plan without an agenda, and an agenda without detail lines, as a row with NULL
// agenda columns. They follow directly after the FROM clause that ends AgendaLines.
const QString AgendaJoins = QStringLiteral(" LEFT JOIN strukagenda_t ag ON ag.noplanningfk = sp.norec"
                                           " LEFT JOIN strukagendadetail_t ad ON ad.strukagendafk = ag.norec");
// A column added to the select list must be added here too, or the database refuses the query.
// kp.id is listed because the subquery for the positions refers to it. Two detail lines of one
// agenda with the same date, session, note and jpl become one row; the same pair under two agendas
// stays two, since ag.norec differs.
const QString DocumentationLetterGrouping = QStringLiteral(
    " GROUP BY sp.tglpengajuan, sp.namaplanning, sp.deskripsiplanning, sp.tempat, sp.keteranganlainnya,"
    " sp.tglsiklusawal, sp.tglsiklusakhir, kp.id, kp.namalengkap, kp.nippns, ns.id, ns.namalengkap,"
    " ag.norec, ad.tglpelatihan, ad.sesikegiatan, ad.keterangan, ad.jpl"
    " ORDER BY ad.tglpelatihan, ag.norec, ad.sesikegiatan, ad.keterangan, ad.jpl");

} // namespace

void frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber::Cetak(const QString &view, const QString &noPlanning)
{
    // The pieces carry their own leading comma or space, and their order is fixed by SQL: joins,
    // then WHERE, then GROUP BY with ORDER BY.
    const QString query = QStringLiteral("SELECT ") + TrainingLetterWindow::planColumns(true) + AgendaLines +
                          AgendaJoins + frmSuratPermohonanNarasumber::unitHeadAndSpeakerJoins() + planCondition() +
                          DocumentationLetterGrouping;
    printLetter(QStringLiteral("crSuratPermohonanDokumentasi"), query, noPlanning, view,
                [](const FirstRow &first, const QDate &) {
                    const QString start = first.text(QStringLiteral("tglsiklusawal"));
                    // The column "tglPelatihan" is quoted in the query to keep its capital P,
                    // because PostgreSQL folds unquoted names to lower case. The field source must
                    // use the same spelling.
                    return LetterObjects{
                        {
                            {QStringLiteral("txtHariTanggal"), WeekdayAndDate(start)},
                            {QStringLiteral("txtPeriode"),
                             DayRangeInWords(start, first.text(QStringLiteral("tglsiklusakhir")))},
                            {QStringLiteral("txtKosong1"), QStringLiteral("  ")},
                        },
                        {
                            {QStringLiteral("fldTglAwal"), QStringLiteral("tglsiklusawal")},
                            {QStringLiteral("fldNamaPlanning"), QStringLiteral("namaplanning")},
                            {QStringLiteral("fldTempat"), QStringLiteral("tempat")},
                            {QStringLiteral("fldTglPelatihan"), QStringLiteral("tglPelatihan")},
                            {QStringLiteral("fldSesi"), QStringLiteral("sesikegiatan")},
                            {QStringLiteral("fldJabatanKepala"), QStringLiteral("jabataninstalasi")},
                            {QStringLiteral("fldKepala"), QStringLiteral("kepalainstalasi")},
                            {QStringLiteral("fldNip"), QStringLiteral("nipkpi")},
                        },
                    };
                });
}
