/*
 * Describes the organiser evaluation form as data for the shared evaluation printing.
 */
#include "modules/sdm/frmEvaluasiPenyelenggara.h"

frmEvaluasiPenyelenggara::frmEvaluasiPenyelenggara()
    : TrainingEvaluationWindow(QStringLiteral("Varrosk"))
{
}

void frmEvaluasiPenyelenggara::Cetak(const QString &view, const QString &noPlanning)
{
    // The order of the scores is the order in which the fields are bound. No text here shows the
    // speaker, yet the shared query still joins the speaker with an inner join, so a plan without
    // one prints the form with its texts for nothing found.
    const Form form{
        QStringLiteral("crEvaluasiPenyelenggara"),
        QStringLiteral("evaluasipenyelenggara_t"),
        QStringLiteral("evaluasipenyelenggaradetail_t"),
        QStringLiteral("evaluasipenyelenggarafk"),
        {
            QStringLiteral("efektivitaspenyelenggaraan"),
            QStringLiteral("persiapan"),
            QStringLiteral("dapatditerapkanklinik"),
            QStringLiteral("hubunganpeserta"),
            QStringLiteral("hubunganantarpeserta"),
            QStringLiteral("kebersihan"),
            QStringLiteral("kebersihantoilet"),
        },
        {
            {QStringLiteral("txtTanggal"), QStringLiteral("tglevaluasi"), QString(), true},
            {QStringLiteral("txtTotalNilai"), QStringLiteral("totalnilai"), QString()},
            {QStringLiteral("txtMateri"), QStringLiteral("materi"), QString()},
        },
    };
    printEvaluation(form, view, noPlanning);
}
