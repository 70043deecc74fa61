/*
 * Prints a revenue journal as a recap or a detail. print picks one of the two by the member's
 * form; each hands printJournal a report name, a function that builds the query, a function that
 * fills in the report's texts, and the view value of the request.
 */
#include "modules/akuntansi/RevenueJournalWindow.h"

#include "printing/engine/DateFormat.h"
#include "printing/engine/NumberFormat.h"
#include "printing/engine/ValueFormat.h"
#include "text/DateText.h"

namespace {

// The recap's report footer shows its total thrice: on the debit side, the credit side
// and as the journal's sum.
void showTotalOnFormat(ReportDesigner &report)
{
    // The total is read inside the handler, when the section is formatted, and not while the
    // report is being set up. The handler holds a reference to the report, so it may only run
    // while that report exists.
    report.Sections().Item(QStringLiteral("Section11")).onFormat([&report] {
        const auto objects = report.ReportObjects();
        const QString total = NumberFormat::apply(ValueFormat::amount(objects.Item(QStringLiteral("SumTotal")).Value()),
                                                  QStringLiteral("##,##0.00"));
        for (const char *text : {"txtTotalDebet", "txtTotalKredit", "txtTotal"})
            objects.Item(QString::fromLatin1(text)).SetText(total);
    });
}

} // namespace

void RevenueJournalWindow::printRecap(const RevenueJournalQuery::Member &member, const QString &titlePrefix,
                                      const Request &request)
{
    // The set-up function captures by reference, so it has to run before printJournal returns.
    printJournal(
        QStringLiteral("crLaporanJurnalHarian"), queryOf(member, request),
        [&](ReportDesigner &report) {
            setRecapTexts(report, request.tglAwal, request.namaPrinted, titlePrefix);
            showTotalOnFormat(report);
        },
        request.view);
}

void RevenueJournalWindow::printDetail(const RevenueJournalQuery::Member &member, const QString &title,
                                       const Request &request)
{
    printJournal(
        QStringLiteral("crLaporanJurnalDetail"), queryOf(member, request),
        [&](ReportDesigner &report) {
            // The pattern prints the day alone, so midnight merely completes the date.
            const QDateTime start(DateOfText(request.tglAwal), QTime(0, 0));
            setTexts(report, {{QStringLiteral("txtJudul"), title},
                              {QStringLiteral("txtPrintedBy"), request.namaPrinted},
                              {QStringLiteral("txtTanggal"), DateFormat::apply(start, QStringLiteral("dd-MM-yyyy"))}});
        },
        request.view);
}

void RevenueJournalWindow::print(const RevenueJournalQuery::Member &member, const char *title, const Request &request)
{
    if (member.form == RevenueJournalQuery::Form::Recap)
        printRecap(member, QString::fromLatin1(title), request);
    else
        printDetail(member, QString::fromLatin1(title), request);
}

std::function<QueryBuilder()> RevenueJournalWindow::queryOf(const RevenueJournalQuery::Member &member,
                                                            const Request &request)
{
    // Captured by copy, so the query can still be built after the caller's member and request are
    // gone.
    return [member, request] {
        return RevenueJournalQuery::of(member, request.tglAwal, request.tglAkhir, request.idDepartemen,
                                       request.idRuangan);
    };
}
