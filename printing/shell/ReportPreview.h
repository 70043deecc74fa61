#pragma once

#include <QWidget>

#include <memory>

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QVBoxLayout;
class ReportDesigner;

// The report viewer of a report window: the report's laid-out pages drawn by the same
// painter as on paper, fitted to the width of the view. The window owns the report and
// keeps it while the preview shows it. A window without a printer list of its own shows
// the preview's print button, which asks the person for the printer.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget *parent = nullptr);
    ~ReportPreview() override;

    void setReportSource(ReportDesigner *report);
    // Lays the report out again and shows it.
    void ViewReport();
    // 1 fits the page width; any other level is a percentage.
    void Zoom(int level);
    // Lays out again after a printer setup, where the preview shows.
    void Refresh();
    // The pages the preview shows; 0 while it has shown none.
    int pageCount() const;

    // Shows the print button above the pages.
    void showPrintButton();
    QPushButton *cmdCetak;

private:
    void paintReport(QPrinter *printer);
    // The print dialog, then the report on the chosen printer.
    void cmdCetak_Click();

    QPrintPreviewWidget &view();

    QVBoxLayout *layout_;
    // The view's printer, which the view does not own; made before it, gone after it.
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget *view_ = nullptr;
    ReportDesigner *report_ = nullptr;
};
