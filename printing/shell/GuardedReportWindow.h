#pragma once

#include "printing/shell/ReportWindow.h"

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

    QString loadPrinterName() const override;
    void cmdCetak_Click() override;
    void cmdOption_Click() override;

private:
    bool prepared_ = false;
};
