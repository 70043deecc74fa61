/*
 * Prints the revenue journal in two shapes that share one path. printRecap and printDetail each
 * pass print a fill for their own fields and texts, and print builds the query, picks the report
 * definition, binds the rows, runs the fill and outputs the result. The recap also registers a
 * handler that writes its totals while the report is formatted. The member's form chooses the
 * definition, so it has to fit the method called.
 */
#include "modules/accounting/RevenueJournalWindow.h"

#include "printing/engine/DateFormat.h"
#include "printing/engine/NumberFormat.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/engine/ValueFormat.h"
#include "printing/shell/FailureBox.h"
#include "text/DateText.h"

namespace {

// The recap's report footer shows its total thrice: on the debit side, the credit side
// and as the journal's sum.
void showTotalOnFormat(ReportDesigner &report)
{
    // The handler runs when the section is formatted, not here, and holds the report by reference,
    // so the report has to outlive it. Reading SumTotal once at that point gives the three texts
    // the same formatted string.
    report.Sections().Item(QStringLiteral("Section11")).onFormat([&report] {
        const auto objects = report.ReportObjects();
        const QString total = NumberFormat::apply(ValueFormat::amount(objects.Item(QStringLiteral("SumTotal")).Value()),
                                                  QStringLiteral("##,##0.00"));
        for (const char *text : {"txtTotalDebet", "txtTotalKredit", "txtTotal"})
            objects.Item(QString::fromLatin1(text)).SetText(total);
    });
}

} // namespace

RevenueJournalWindow::RevenueJournalWindow() : ReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void RevenueJournalWindow::printRecap(const RevenueJournalQuery::Member &member, const QString &titlePrefix,
                                      const Request &request)
{
    print(member, request, [&](ReportDesigner &report) {
        // Only the day of tglAwal reaches the texts; midnight merely completes the QDateTime that
        // DateFormat is given.
        const QDateTime start(DateOfText(request.tglAwal), QTime(0, 0));
        bindFields(report,
                   {QStringLiteral("namaruangan"), QStringLiteral("noregistrasi"), QStringLiteral("kdperkiraan"),
                    QStringLiteral("namaperkiraan"), QStringLiteral("keterangan"), QStringLiteral("total")});
        setTexts(report, {{QStringLiteral("txtPrintedBy"), request.namaPrinted},
                          {QStringLiteral("txtTanggal"), DateFormat::apply(start, QStringLiteral("dd/MM/yyyy"))},
                          {QStringLiteral("txtBulan"), DateFormat::apply(start, QStringLiteral("MM-yyyy"))},
                          {QStringLiteral("txtJudul"), titlePrefix + RegionalFormat::dayMonthYear(start.date())}});
        showTotalOnFormat(report);
    });
}

void RevenueJournalWindow::printDetail(const RevenueJournalQuery::Member &member, const QString &title,
                                       const Request &request)
{
    // Unlike the recap, the title is used as given, with no day appended, and the date is written
    // with dashes.
    print(member, request, [&](ReportDesigner &report) {
        const QDateTime start(DateOfText(request.tglAwal), QTime(0, 0));
        bindFields(report, {QStringLiteral("kdperkiraan"), QStringLiteral("namaperkiraan"),
                            QStringLiteral("namaruangan"), QStringLiteral("regcm"), QStringLiteral("namapasien"),
                            QStringLiteral("layanan"), QStringLiteral("hargajual"), QStringLiteral("jumlah"),
                            QStringLiteral("kode"), QStringLiteral("total")});
        setTexts(report, {{QStringLiteral("txtJudul"), title},
                          {QStringLiteral("txtPrintedBy"), request.namaPrinted},
                          {QStringLiteral("txtTanggal"), DateFormat::apply(start, QStringLiteral("dd-MM-yyyy"))}});
    });
}

void RevenueJournalWindow::print(const RevenueJournalQuery::Member &member, const Request &request,
                                 const std::function<void(ReportDesigner &report)> &fill)
{
    leaveSlot();
    try {
        // Composed inside the try so that a department or date it rejects reaches the failure box
        // instead of the caller.
        const QueryBuilder query =
            RevenueJournalQuery::of(member, request.tglAwal, request.tglAkhir, request.idDepartemen, request.idRuangan);
        ReportDesigner &report =
            newReport(member.form == RevenueJournalQuery::Form::Recap ? QStringLiteral("crLaporanJurnalHarian")
                                                                      : QStringLiteral("crLaporanJurnalDetail"));
        bindCommand(report, query.text(), query.values());
        // The fill comes after the command is bound and before output, so its texts and handlers
        // are in place when the report is formatted.
        fill(report);
        printOrPreview(request.view, QStringLiteral("LaporanJurnal"));
    } catch (const std::exception &failure) {
        if (!isVisible())
            unload();
        FailureBox::show(failure);
    }
}
