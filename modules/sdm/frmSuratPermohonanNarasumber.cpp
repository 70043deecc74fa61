/*
 * Prints the letter asking a speaker to serve a training plan, and supplies the joins that find
 * the unit's head and the speaker. Cetak uses the wider join, which gives a row for each position
 * of the head, while the documentation letter reuses the narrower one. The texts come from the
 * first row and the fields read the columns of every row.
 */
#include "modules/sdm/frmSuratPermohonanNarasumber.h"

#include "printing/compose/ReportTexts.h"
#include "text/DateWords.h"

// The head is reached through the unit, so the join of ru must come before that of kp. Left joins
// keep a plan that lacks a unit, head or speaker, with NULL in those columns. The caller's query
// must alias the plan as sp.
QString frmSuratPermohonanNarasumber::unitHeadAndSpeakerJoins()
{
    return QStringLiteral(" LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"
                          " LEFT JOIN pegawai_m kp ON kp.id = ru.objectpegawaikepalafk"
                          " LEFT JOIN narasumber_m ns ON ns.id = sp.narasumberfk");
}

// Extends the narrower join, so a change there reaches both letters. A head without a position
// still gives one row, with a NULL position name.
QString frmSuratPermohonanNarasumber::headAndSpeakerJoins()
{
    return unitHeadAndSpeakerJoins() +
           QStringLiteral(" LEFT JOIN mappegawaijabatantounitkerja_m mj ON mj.objectpegawaifk = kp.id"
                          " LEFT JOIN jabatan_m jb ON jb.id = mj.objectjabatanfk");
}

void frmSuratPermohonanNarasumber::Cetak(const QString &view, const QString &noPlanning)
{
    // The select list reads from ru, kp, jb and ns, so it depends on the aliases of
    // headAndSpeakerJoins. A head with positions 4 and 9 gives two rows, the one for 4 first; the
    // final sort on mj.id settles ties and keeps the order stable.
    const QString query = QStringLiteral("SELECT ") + planColumns(true) +
                          QStringLiteral(", sp.objectruanganfk, ru.objectpegawaikepalafk, kp.namalengkap AS kepalainstalasi,"
                                         " jb.namajabatan AS jabataninstalasi, kp.nippns AS nipkpi,"
                                         " ns.id AS narasumberfk, ns.namalengkap AS narasumber"
                                         " FROM strukplanning_t sp") +
                          headAndSpeakerJoins() + planCondition() +
                          QStringLiteral(" ORDER BY mj.objectjabatanfk, mj.id");
    printLetter(QStringLiteral("crSuratPermohonanNarasumber"), query, noPlanning, view,
                [](const FirstRow &first, const QDate &today) {
                    const QString start = first.text(QStringLiteral("tglsiklusawal"));
                    // Formed once because two text objects show the same period.
                    const QString period = DayRangeInWords(start, first.text(QStringLiteral("tglsiklusakhir")));
                    return LetterObjects{
                        {
                            {QStringLiteral("txtTanggalSurat"), ReportTexts::PlaceAndDate(DateInWords(today))},
                            {QStringLiteral("txtPeriode1"), period},
                            {QStringLiteral("txtPeriode2"), period},
                            // The last day in words: a letter without one is not produced.
                            {QStringLiteral("txtTanggalAkhir"), DateInWords(first.text(QStringLiteral("tglsiklusakhir")))},
                            {QStringLiteral("txtNamaPelatihan"), first.text(QStringLiteral("namaplanning"))},
                            {QStringLiteral("txtKosong1"), QStringLiteral("  ")},
                            {QStringLiteral("txtKosong2"), QStringLiteral("  ")},
                        },
                        {
                            {QStringLiteral("fldNamaPlanning"), QStringLiteral("namaplanning")},
                            {QStringLiteral("fldTempat"), QStringLiteral("tempat")},
                            {QStringLiteral("fldKeterangan"), QStringLiteral("keteranganlainnya")},
                            {QStringLiteral("fldNarasumberId"), QStringLiteral("narasumberfk")},
                            {QStringLiteral("fldNarasumber"), QStringLiteral("narasumber")},
                            {QStringLiteral("fldJabatanKepala"), QStringLiteral("jabataninstalasi")},
                            {QStringLiteral("fldKepala"), QStringLiteral("kepalainstalasi")},
                            {QStringLiteral("fldNip"), QStringLiteral("nipkpi")},
                        },
                    };
                });
}
