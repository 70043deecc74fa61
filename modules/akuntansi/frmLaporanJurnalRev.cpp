/*
 * Prints the posted journal's summary. The journal number alone selects the rows; the start date,
 * description, posting number and printed name only fill texts of the report.
 */
#include "modules/akuntansi/frmLaporanJurnalRev.h"

#include "modules/akuntansi/PostedJournalQuery.h"
#include "printing/engine/DateFormat.h"
#include "text/DateText.h"

void frmLaporanJurnalRev::CetakLaporanJurnal(const QString &noJurnal, const QString &tglAwal,
                                             const QString & /*tglAkhir*/, const QString &deskripsi,
                                             const QString &noPosted, const QString &namaPrinted, const QString &view)
{
    printJournal(
        QStringLiteral("crLaporanJurnalRev"), [&] { return PostedJournalQuery::summary(noJurnal); },
        [&](ReportDesigner &report) {
            // Changing the start date alters the heading and not the rows; 5 March 2024 gives
            // 05/03/2024 and 03-2024.
            const QDateTime start(DateOfText(tglAwal), QTime(0, 0));
            setTexts(report, {{QStringLiteral("txtPrintedBy"), namaPrinted},
                              {QStringLiteral("txtTanggal"), DateFormat::apply(start, QStringLiteral("dd/MM/yyyy"))},
                              {QStringLiteral("txtBulan"), DateFormat::apply(start, QStringLiteral("MM-yyyy"))},
                              {QStringLiteral("txtDeskripsi"), deskripsi},
                              {QStringLiteral("txtNoPosted"), noPosted}});
        },
        view);
}
