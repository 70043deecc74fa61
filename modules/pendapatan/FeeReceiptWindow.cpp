/*
 * Prints one fee list by assembling a query from BillVisitLines, narrowing it by period, cashier,
 * room, doctor and hours, and binding it to a new report. BillVisitLines supplies the select, the
 * ordering and the field list, so the three must agree on column names. The list passed in varies
 * the definition, the hours, the line kind and the end of the period text.
 */
#include "modules/pendapatan/FeeReceiptWindow.h"

#include "data/CountedReceipts.h"
#include "data/QueryBuilder.h"
#include "data/RevenueColumns.h"
#include "printing/compose/ReportTexts.h"

namespace {

const QString FeeReceiptWindowPrinterKey = QStringLiteral("LaporanPenerimaan");

} // namespace

FeeReceiptWindow::FeeReceiptWindow() : ReportWindow(FeeReceiptWindowPrinterKey) {}

void FeeReceiptWindow::print(const List &list, const QString &idKasir, const QString &tglAwal,
                             const QString &tglAkhir, const QString &idRuangan, const QString &idDokter,
                             const QString &NamaKasir, const QString &view)
{
    ReportDesigner &report = newReport(list.definition);

    // The bill's time decides the period, the registration's time the hours.
    QueryBuilder lines(BillVisitLines::select(
        RevenueColumns::componentAmounts(),
        QStringLiteral(" INNER JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec"), list.line),
        {QueryBuilder::moment(tglAkhir)});
    // The end moment given to the constructor belongs to a placeholder in the select's own text,
    // which stands ahead of the period's, as values match each "?" by position. The condition on
    // ppd relies on the extra join handed to the select, and list.line must be the same in the
    // select and in the tail.
    lines.periodAsSent(QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
        .where(CountedReceipts::standing(QStringLiteral("sp")))
        .filter(QStringLiteral("pg2.id = ?"), idKasir)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .where(list.hours)
        .where(QStringLiteral("ppd.komponenhargafk = 35"))
        .tail(BillVisitLines::byCashier(list.line));
    bindCommand(report, lines.text(), lines.values());

    setTexts(report, {{QStringLiteral("txtNamaKasir"), NamaKasir},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir) + list.periodEnd}});
    bindFields(report, BillVisitLines::fields());

    printOrPreview(view, FeeReceiptWindowPrinterKey);
}
