/*
 * Prints the transactions behind a posted journal. The journal number is first resolved to a kind,
 * which supplies both the source to query and the printed title; only then does the inherited
 * printJournal run.
 */
#include "modules/akuntansi/frmLaporanJurnalDetailRev.h"

#include "modules/akuntansi/PostedJournalKind.h"
#include "modules/akuntansi/PostedJournalQuery.h"
#include "printing/engine/DateFormat.h"
#include "text/DateText.h"
#include "text/FailureLine.h"

void frmLaporanJurnalDetailRev::CetakLaporanJurnal(const QString &noJurnal, const QString &tglAwal,
                                                   const QString & /*tglAkhir*/, const QString &typeDetail,
                                                   const QString & /*idRuangan*/, const QString &namaPrinted,
                                                   const QString &view)
{
    // The result is empty for a number of no known kind, so it has to be tested before kind is
    // dereferenced in the lambdas below.
    const std::optional<PostedJournalKind::Kind> kind = PostedJournalKind::of(noJurnal);
    if (!kind) {
        FailureLine::write(QStringLiteral("frmLaporanJurnalDetailRev.CetakLaporanJurnal: journal number \"%1\" names "
                                          "no kind of journal; nothing printed")
                               .arg(noJurnal));
        // The window is unloaded on this path because printJournal, which takes the view, is not
        // reached.
        unload();
        return;
    }
    printJournal(
        QStringLiteral("crLaporanJurnalDetailRev"),
        [&] { return PostedJournalQuery::detail(kind->source, noJurnal, typeDetail); },
        [&](ReportDesigner &report) {
            // The start date serves the heading only and does not limit the rows; 5 March 2024 is
            // printed as 05-03-2024, with dashes.
            const QDateTime start(DateOfText(tglAwal), QTime(0, 0));
            setTexts(report, {{QStringLiteral("txtJudul"), kind->title},
                              {QStringLiteral("txtPrintedBy"), namaPrinted},
                              {QStringLiteral("txtTanggal"), DateFormat::apply(start, QStringLiteral("dd-MM-yyyy"))}});
        },
        view);
}
