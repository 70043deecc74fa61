#pragma once

#include "printing/shell/ReportWindow.h"

#include <functional>

// A report window whose list comes up with no printer chosen and whose buttons act only
// on a report a print member has prepared: the counter's receipts and labels, where the
// person picks the printer in the preview. Cetak with an empty list tells them so.
class GuardedReportWindow : public ReportWindow {
    Q_OBJECT
protected:
    explicit GuardedReportWindow(const QString &caption = QStringLiteral("Varrosk"));

    // The print member's first step: from here on the buttons act on the report.
    void setPrepared() { prepared_ = true; }
    bool isPrepared() const { return prepared_; }

    // A guarded print member's frame: leaves the shared slot, marks the window prepared,
    // makes a fresh report of the definition, lets fill give it its rows, fields and texts,
    // then prints on printKey's printer when view is exactly "false" or previews it. A
    // window whose member failed before its preview showed is discarded.
    void printPrepared(const QString &definition, const QString &view, const QString &printKey,
                       const std::function<void(ReportDesigner &report)> &fill);
    // The query as the report's rows, left to the provider to recognise as a query.
    void bindQuery(ReportDesigner &report, const QString &sql, const QVariantList &values);

    QString loadPrinterName() const override;
    void cmdCetak_Click() override;
    void cmdOption_Click() override;

private:
    bool prepared_ = false;
};
