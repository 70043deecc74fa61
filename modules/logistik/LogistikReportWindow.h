#pragma once

#include "printing/shell/GuardedReportWindow.h"

struct Signatory;

// What the logistics documents share: the guarded window printing on the logistics
// printer (Printer key "Logistik_A4"), and the signature blocks of the goods proofs.
class LogistikReportWindow : public GuardedReportWindow {
    Q_OBJECT
protected:
    void printDocument(const QString &definition, const QString &view,
                       const std::function<void(ReportDesigner &report)> &fill);
    // One signature block: texts txtNama<role>, txtNip<role> and txtJabatan<role>, the
    // position as the request sent it.
    static void setSignatory(ReportDesigner &report, const QString &role, const Signatory &signatory,
                             const QString &position);
};
