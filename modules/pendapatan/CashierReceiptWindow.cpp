/*
 * Runs a receipt report as five ordered steps: create the report, bind the query, set the header
 * texts, bind the fields, then print or preview. The steps share one report pointer, which the
 * first fills, and the document's skipFailures decides whether a failure ends the whole run or
 * costs only its own step.
 */
#include "modules/pendapatan/CashierReceiptWindow.h"

#include "printing/compose/ReportTexts.h"
#include "text/Failure.h"
#include "text/Protected.h"

#include <functional>

CashierReceiptWindow::CashierReceiptWindow(const QString &caption)
    : ReportWindow(QStringLiteral("LaporanPenerimaan"), caption)
{
}

void CashierReceiptWindow::print(const Report &document, const QString &sql, const QVariantList &values,
                                 const QString &name, const QString &tglAwal, const QString &tglAkhir,
                                 const QString &view)
{
    leaveSlot();
    ReportDesigner *report = nullptr;
    // When creating the report failed and was skipped, the pointer is still null; throwing here
    // makes each step that needs it fail in its turn instead of dereferencing null.
    const auto made = [&]() -> ReportDesigner & {
        if (!report)
            throw Failure(QStringLiteral("%1: no report").arg(document.definition));
        return *report;
    };
    const std::function<void()> steps[] = {
        [&] { report = &newReport(document.definition); },
        [&] { bindCommand(made(), sql, values); },
        [&] {
            setTexts(made(), {{document.nameText, name},
                              {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
        },
        [&] {
            bindFields(made(), document.fields);
            leaveFieldsUnbound(made(), document.unbound);
        },
        [&] { printOrPreview(view, document.printKey); },
    };
    for (const std::function<void()> &step : steps) {
        // Without skipFailures the exception leaves print() at once, so neither the later steps
        // nor the unload below run.
        if (!document.skipFailures) {
            step();
            continue;
        }
        protectedStep(document.definition, step);
    }
    // In this mode a failed step does not stop the run, so a window still hidden after the last
    // one is unloaded here.
    if (!isVisible() && document.skipFailures)
        unload();
}

QStringList CashierReceiptWindow::receiptFields()
{
    return {QStringLiteral("kasir"),          QStringLiteral("tglsbm"),       QStringLiteral("nocm"),
            QStringLiteral("noregistrasi"),   QStringLiteral("namapasien"),   QStringLiteral("kelompokpasien"),
            QStringLiteral("totaldibayar"),   QStringLiteral("hutangPenjamin"), QStringLiteral("totalharusdibayar"),
            QStringLiteral("tunai"),          QStringLiteral("nontunai")};
}
