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
    : QWidget(parent), cmdCetak(new QPushButton(QStringLiteral("Cetak"), this)), view_(new QPrintPreviewWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cmdCetak, 0, Qt::AlignLeft);
    layout->addWidget(view_);
    cmdCetak->hide();
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintReport);
    connect(cmdCetak, &QPushButton::clicked, this, &ReportPreview::cmdCetak_Click);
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
        ReportPrintJob::PrintOut(*report_, false, choice.copies);
    });
}

void ReportPreview::setReportSource(ReportDesigner *report)
{
    report_ = report;
}

void ReportPreview::ViewReport()
{
    view_->updatePreview();
}

void ReportPreview::Zoom(int level)
{
    if (level == 1) {
        view_->fitToWidth();
    } else {
        view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view_->setZoomFactor(level / 100.0);
    }
}

void ReportPreview::Refresh()
{
    view_->updatePreview();
}

int ReportPreview::pageCount() const
{
    return view_->pageCount();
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
