/*
 * Prints the guarantor journal for a period, department and room. The rows come from
 * GuarantorJournalQuery, and the fill step sets the fixed texts and column labels once. The
 * heading is instead rewritten by a handler each time its section is formatted, because it depends
 * on the day in the current row.
 */
#include "modules/akuntansi/frmLaporanJurnalPenjamin.h"

#include "modules/akuntansi/GuarantorJournalQuery.h"
#include "printing/engine/DateFormat.h"
#include "text/DateText.h"
#include "text/NumberText.h"

void frmLaporanJurnalPenjamin::CetakLaporanJurnal(const QString & /*idKasir*/, const QString &tglAwal,
                                                  const QString &tglAkhir, const QString &idDepartemen,
                                                  const QString &idRuangan, const QString &namaPrinted,
                                                  const QString &view)
{
    // Department "16" labels the columns "Pendapatan R.Inap"; another number, such as "18", gives
    // "Pendapatan R.Jalan".
    const QString care =
        NumberOfText(idDepartemen) == 16.0 ? QStringLiteral("Pendapatan R.Inap") : QStringLiteral("Pendapatan R.Jalan");
    printJournal(
        QStringLiteral("crLaporanJurnalPenjamin2"),
        [&] { return GuarantorJournalQuery::of(tglAwal, tglAkhir, idDepartemen, idRuangan); },
        [&](ReportDesigner &report) {
            const QDateTime start(DateOfText(tglAwal), QTime(0, 0));
            // One start date feeds two texts: 5 March 2024 gives 05/03/2024 and the month 03-2024.
            setTexts(report, {{QStringLiteral("txtPrintedBy"), namaPrinted},
                              {QStringLiteral("txtTanggal"), DateFormat::apply(start, QStringLiteral("dd/MM/yyyy"))},
                              {QStringLiteral("txtBulan"), DateFormat::apply(start, QStringLiteral("MM-yyyy"))}});
            // The definition must hold lblPendapatan1 to lblPendapatan6, which all receive the
            // same text.
            for (int label = 1; label <= 6; ++label)
                report.ReportObjects().Item(QStringLiteral("lblPendapatan%1").arg(label)).SetText(care);
            // The heading names the day being laid out, "R. Jalan" whatever the department.
            report.Sections().Item(QStringLiteral("Section1")).onFormat([&report] {
                // The handler holds a reference to the report and none to this call's arguments,
                // so it needs the report alive but not the call.
                const auto objects = report.ReportObjects();
                objects.Item(QStringLiteral("txtJudul"))
                    .SetText(QStringLiteral("Pendapatan R. Jalan Non Tunai Tgl ") +
                             objects.Item(QStringLiteral("tgl")).Value().toString());
            });
        },
        view);
}
