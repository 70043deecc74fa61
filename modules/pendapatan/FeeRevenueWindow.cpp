/*
 * Prints one revenue list by adding the fee's component join and conditions to the shared
 * ServiceRowLines query, then binding it with its header texts to a new report. The period selects
 * registrations by their own time, while the bill and receipt shown beside each are those found up
 * to the period's end.
 */
#include "modules/pendapatan/FeeRevenueWindow.h"

#include "data/CountedReceipts.h"
#include "data/QueryBuilder.h"
#include "data/RevenueColumns.h"
#include "modules/pendapatan/ServiceRowLines.h"
#include "printing/compose/ReportTexts.h"

namespace {

const QString FeeRevenueWindowPrinterKey = QStringLiteral("LaporanPenerimaan");

} // namespace

FeeRevenueWindow::FeeRevenueWindow() : ReportWindow(FeeRevenueWindowPrinterKey) {}

void FeeRevenueWindow::print(const QString &definition, const QString &hours, const QString &tglAwal,
                             const QString &tglAkhir, const QString &idRuangan, const QString &idDokter,
                             const QString &namaPrinted, const QString &view)
{
    ReportDesigner &report = newReport(definition);

    // The two equal values fill the two placeholders in the joins of the select: the first limits
    // the bill's date, the second the counter receipt. They come before the period's values
    // because the joins precede the WHERE.
    QueryBuilder lines(ServiceRowLines::select(
        RevenueColumns::componentRowAmounts(),
        QStringLiteral(" INNER JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec")),
        {QueryBuilder::moment(tglAkhir), QueryBuilder::moment(tglAkhir)});
    // A line is a component row here, so ppd.norec, not the service's key, is the last sort key
    // that tells lines apart.
    lines.periodAsSent(QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir)
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .where(CountedReceipts::serviceOfStandingBill())
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .where(hours)
        .where(QStringLiteral("ppd.komponenhargafk = 35"))
        .tail(ServiceRowLines::byDoctor(QStringLiteral("ppd.norec")));
    bindCommand(report, lines.text(), lines.values());

    setTexts(report, {{QStringLiteral("txtNamaPrinted"), namaPrinted},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});

    printOrPreview(view, FeeRevenueWindowPrinterKey);
}
