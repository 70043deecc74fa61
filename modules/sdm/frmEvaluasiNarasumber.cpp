/*
 * Describes the speaker evaluation form as data and leaves the query and the printing to
 * TrainingEvaluationWindow.
 */
#include "modules/sdm/frmEvaluasiNarasumber.h"

frmEvaluasiNarasumber::frmEvaluasiNarasumber()
    : TrainingEvaluationWindow(QStringLiteral("Corvasin"))
{
}

void frmEvaluasiNarasumber::Cetak(const QString &view, const QString &noPlanning)
{
    // The scores are selected and bound in this order, so moving one changes which field it
    // reaches. Each name must be a column of the detail table. The date entry alone sets the
    // date-line flag; the others keep the default of false and print the value unchanged. A NULL
    // suggestion prints "-" and a NULL total prints "0".
    const Form form{
        QStringLiteral("crEvaluasiNarasumber"),
        QStringLiteral("evaluasinarasumber_t"),
        QStringLiteral("evaluasinarasumberdetail_t"),
        QStringLiteral("evaluasinarasumberfk"),
        {
            QStringLiteral("penguasaanmateri"),
            QStringLiteral("ketepatanwaktu"),
            QStringLiteral("sistematikapenyajian"),
            QStringLiteral("penggunaanmetodedanalatbantu"),
            QStringLiteral("empati"),
            QStringLiteral("penggunaanbahasa"),
            QStringLiteral("pemberianmotivasi"),
            QStringLiteral("isimateri"),
            QStringLiteral("penyajianmateri"),
            QStringLiteral("dapatditerapkanklinik"),
            QStringLiteral("kesempatantanyajawab"),
            QStringLiteral("pencapaiantujuanpembelajaran"),
            QStringLiteral("penampilanfasilitator"),
            QStringLiteral("kerjasamaantartimpengajar"),
        },
        {
            {QStringLiteral("txtTanggal"), QStringLiteral("tglevaluasi"), QString(), true},
            {QStringLiteral("txtTotalNilai"), QStringLiteral("totalnilai"), QStringLiteral("0")},
            {QStringLiteral("txtSaran"), QStringLiteral("saran"), QStringLiteral("-")},
            {QStringLiteral("txtNarasumber"), QStringLiteral("namalengkap"), QStringLiteral("-")},
        },
    };
    printEvaluation(form, view, noPlanning);
}
