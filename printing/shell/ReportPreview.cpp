#include "printing/shell/ReportPreview.h"

#include "printing/engine/PaintedPageSink.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/output/ReportPrintJob.h"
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

QPrintPreviewWidget &ReportPreview::view()
{
    // Made when a preview is first shown: the view's printer looks up the system's
    // default printer and its driver, which a report printed without a preview never needs.
    if (!view_) {
        view_ = new QPrintPreviewWidget(this);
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
        const Operator::PrintChoice choice =
            Operator::current().choosePrinter({report_->definitionName(), report_->printerName()});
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
