/*
 * Prints the invitation to a training plan's participants and builds the participant query that
 * the assignment letter shares. One flag selects between the two forms of the query. Cetak takes
 * the plain form, and printLetter turns the first row into the texts and binds the remaining
 * objects to columns.
 */
#include "modules/sdm/frmUndanganPesertaPelatihan.h"

#include "printing/compose/ReportTexts.h"
#include "text/DateWords.h"

// The flag switches the title to upper case and adds the education column together with its join;
// those two must stay paired, as the column reads from alias pd. The inner join on the
// participants means a plan without any finds no row, and so gets no letter. The left joins keep a
// participant without an employee or position. Three participants with two, one and no positions
// give 2 + 1 + 1 = 4 rows.
QString frmUndanganPesertaPelatihan::participantQuery(bool assignment)
{
    // Every participant row with each position its employee holds, participant then position.
    return QStringLiteral("SELECT ") + planColumns(assignment) +
           QStringLiteral(", spd.pegawaifk, pg.nippns, pg.namalengkap, mj.objectjabatanfk, jb.namajabatan,"
                          " spd.asalprodukfk, ap.asalproduk") +
           (assignment ? QStringLiteral(", pd.pendidikan") : QString()) +
           QStringLiteral(" FROM strukplanning_t sp"
                          " INNER JOIN strukplanningdetail_t spd ON spd.noplanningfk = sp.norec"
                          " LEFT JOIN pegawai_m pg ON pg.id = spd.pegawaifk"
                          " LEFT JOIN asalproduk_m ap ON ap.id = spd.asalprodukfk"
                          " LEFT JOIN mappegawaijabatantounitkerja_m mj ON mj.objectpegawaifk = pg.id"
                          " LEFT JOIN jabatan_m jb ON jb.id = mj.objectjabatanfk") +
           (assignment ? QStringLiteral(" LEFT JOIN pendidikan_m pd ON pd.id = pg.objectpendidikanterakhirfk")
                          : QString()) +
           planCondition() + QStringLiteral(" ORDER BY spd.norec, mj.objectjabatanfk, mj.id");
}

void frmUndanganPesertaPelatihan::Cetak(const QString &view, const QString &noPlanning)
{
    // The argument false keeps the title as stored and leaves out the education, which this letter
    // does not bind.
    printLetter(QStringLiteral("crSuratUndanganPelatihan"), participantQuery(false), noPlanning, view,
                [](const FirstRow &first, const QDate &today) {
                    // Both the day name and the start date are formed from this text. The end date
                    // is bound as a field and is not turned into words here.
                    const QString start = first.text(QStringLiteral("tglsiklusawal"));
                    // Shared by two texts, one with the place before the date and one with the
                    // date alone.
                    const QString letterDate = DateInWords(today);
                    return LetterObjects{
                        {
                            {QStringLiteral("txtTanggalSurat"), ReportTexts::PlaceAndDate(letterDate)},
                            {QStringLiteral("txtTanggalSurat2"), letterDate},
                            {QStringLiteral("txtHari"), DayName(start) + u','},
                            {QStringLiteral("txtTanggalMulai"), DateInWords(start)},
                            {QStringLiteral("txtKosong1"), QStringLiteral("  ")},
                            {QStringLiteral("txtKosong2"), QStringLiteral("  ")},
                        },
                        {
                            {QStringLiteral("fldTglAwal1"), QStringLiteral("tglsiklusawal")},
                            {QStringLiteral("fldTglAwal2"), QStringLiteral("tglsiklusawal")},
                            {QStringLiteral("fldTglAwal3"), QStringLiteral("tglsiklusawal")},
                            {QStringLiteral("fldTglAkhir"), QStringLiteral("tglsiklusakhir")},
                            {QStringLiteral("fldTempat"), QStringLiteral("tempat")},
                            {QStringLiteral("fldNamaPlanning"), QStringLiteral("namaplanning")},
                            {QStringLiteral("fldPegawai"), QStringLiteral("pegawaifk")},
                            {QStringLiteral("fldNama"), QStringLiteral("namalengkap")},
                            {QStringLiteral("fldJabatan"), QStringLiteral("namajabatan")},
                        },
                    };
                });
}
