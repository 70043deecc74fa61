#pragma once

#include "printing/shell/ReportWindow.h"

// The bill straight from the service records: every service line of every visit of the
// registration with its discount per unit, under the registration's header, with the grand
// total in words. It lists and prints on the "Billing" printer, one copy per call.
class frmCRCetakBilling : public ReportWindow {
    Q_OBJECT
public:
    frmCRCetakBilling();

    // A failing step is written to standard error with the registration number and ends
    // the call; the cashier's answer is sent all the same.
    void CetakBilling(const QString &strNoregistrasi, qint16 jumlahCetak, const QString &view);

private:
    void print(const QString &strNoregistrasi, const QString &view);
};
