/*
 * Prints the assignment letter of a training plan. The participant query comes from the invitation
 * window in its assignment form, and printLetter runs it and applies the texts and fields chosen
 * here.
 */
#include "modules/sdm/frmSuratTugas.h"

#include "modules/sdm/frmUndanganPesertaPelatihan.h"
#include "printing/compose/ReportTexts.h"
#include "text/DateWords.h"

void frmSuratTugas::Cetak(const QString &view, const QString &noPlanning)
{
    // The argument true gives the title in upper case and adds the pendidikan column, which
    // fldPendidikan below reads. With false that column would be missing from the rows.
    printLetter(QStringLiteral("crSuratTugas"), frmUndanganPesertaPelatihan::participantQuery(true), noPlanning, view,
                [](const FirstRow &first, const QDate &today) {
                    // The plan dates arrive as DD-MM-YYYY text, and the same start text feeds the
                    // period.
                    const QString start = first.text(QStringLiteral("tglsiklusawal"));
                    const QString period = DayRangeInWords(start, first.text(QStringLiteral("tglsiklusakhir")));
                    // The title appears twice: as a text taken from the first row and as a field
                    // bound to the column.
                    return LetterObjects{
                        {
                            {QStringLiteral("txtTanggalSurat"), ReportTexts::PlaceAndDate(DateInWords(today))},
                            {QStringLiteral("txtPeriode1"), period},
                            {QStringLiteral("txtPeriode2"), period},
                            {QStringLiteral("txtNamaPelatihan"), first.text(QStringLiteral("namaplanning"))},
                            {QStringLiteral("txtKosong1"), QStringLiteral("  ")},
                            {QStringLiteral("txtKosong2"), QStringLiteral("  ")},
                        },
                        {
                            {QStringLiteral("fldNamaPlanning"), QStringLiteral("namaplanning")},
                            {QStringLiteral("fldTempat"), QStringLiteral("tempat")},
                            {QStringLiteral("fldTglAkhir"), QStringLiteral("tglsiklusakhir")},
                            {QStringLiteral("fldPegawai"), QStringLiteral("pegawaifk")},
                            {QStringLiteral("fldNama"), QStringLiteral("namalengkap")},
                            {QStringLiteral("fldPendidikan"), QStringLiteral("pendidikan")},
                        },
                    };
                });
}
