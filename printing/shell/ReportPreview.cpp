#include "printing/shell/ReportPreview.h"

#include "printing/engine/PaintedPageSink.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

#include <cstdio>

ReportPreview::ReportPreview(QWidget *parent) : QWidget(parent), view_(new QPrintPreviewWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintReport);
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
        std::fprintf(stderr, "%s: preview: %s\n", report_->definitionName().toLocal8Bit().constData(), error.what());
    }
    sink.finish();
}
