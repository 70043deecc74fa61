#include "printing/shell/ReportPreview.h"

#include "printing/engine/PaintedPageSink.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/output/ReportPrintJob.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/SchedulerQuestion.h"
#include "text/FailureLine.h"
#include "text/Operator.h"
#include "text/Protected.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

ReportPreview::ReportPreview(QWidget *parent)
    : QWidget(parent), cmdCetak(new QPushButton(QStringLiteral("Cetak"), this)), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(cmdCetak, 0, Qt::AlignLeft);
    cmdCetak->hide();
    connect(cmdCetak, &QPushButton::clicked, this, &ReportPreview::cmdCetak_Click);
}

ReportPreview::~ReportPreview()
{
    // The view goes before the printer it draws on.
    delete view_;
}

QPrintPreviewWidget &ReportPreview::view()
{
    // Made when a preview is first shown: the view's printer looks up the system's
    // default printer and its driver, which a report printed without a preview never needs.
    // A scheduler that does not name them in time leaves the view a printer of no driver:
    // each page shows on the paper the document sets, as always, in the printer's margins
    // of none.
    if (!view_) {
        std::optional<std::unique_ptr<QPrinter>> asked =
            SchedulerQuestion::ask<std::unique_ptr<QPrinter>>(
            QStringLiteral("the question for the preview's printer, the default one"), [] { return std::make_unique<QPrinter>(); });
        if (asked) {
            printer_ = std::move(*asked);
        } else {
            FailureLine::warn(QStringLiteral("%1: preview: ").arg(report_ ? report_->definitionName() : QString())
                              + SchedulerQuestion::noAnswer()
                              + QStringLiteral(": the preview shows the document's own paper, with no printer's margins"));
            printer_ = SchedulerQuestion::printerWithoutScheduler();
        }
        view_ = new QPrintPreviewWidget(printer_.get(), this);
        layout_->addWidget(view_);
        connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintReport);
    }
    return *view_;
}

void ReportPreview::showPrintButton()
{
    cmdCetak->show();
}

void ReportPreview::cmdCetak_Click()
{
    if (!report_)
        return;
    protectedStep(QStringLiteral("%1: preview: print").arg(report_->definitionName()), [this] {
        const std::unique_ptr<QPrinter> offered = ReportPrinters::dialogPrinter(report_->printerName());
        if (!offered) {
            FailureLine::warn(report_->definitionName() + QStringLiteral(": preview: print: ")
                              + SchedulerQuestion::noAnswer()
                              + QStringLiteral(": the print dialog is not shown"));
            return;
        }
        const Operator::PrintChoice choice =
            Operator::current().choosePrinter({report_->definitionName(), report_->printerName(), offered.get()});
        if (choice.printerName.isEmpty())
            return;
        report_->SelectPrinter(choice.printerName);
        ReportPrintJob::PrintOut(*report_, choice.copies);
    });
}

void ReportPreview::setReportSource(ReportDesigner *report)
{
    report_ = report;
}

void ReportPreview::ViewReport()
{
    view().updatePreview();
}

void ReportPreview::Zoom(int level)
{
    if (level == 1) {
        view().fitToWidth();
    } else {
        view().setZoomMode(QPrintPreviewWidget::CustomZoom);
        view().setZoomFactor(level / 100.0);
    }
}

void ReportPreview::Refresh()
{
    if (view_)
        view_->updatePreview();
}

int ReportPreview::pageCount() const
{
    return view_ ? view_->pageCount() : 0;
}

void ReportPreview::paintReport(QPrinter *printer)
{
    if (!report_)
        return;
    printer->setFullPage(true);
    PaintedPageSink sink(*printer);
    // A report that fails while the preview lays it out shows what it laid out so far;
    // the view has no caller to hand the failure to.
    try {
        ReportLayout(*report_, sink).run();
    } catch (const std::exception &error) {
        FailureLine::write(report_->definitionName() + QStringLiteral(": preview: ") + QString::fromStdString(error.what()));
    }
    sink.finish();
}
