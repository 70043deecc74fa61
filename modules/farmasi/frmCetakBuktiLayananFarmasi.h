#pragma once

#include "modules/farmasi/CounterReceiptWindow.h"

struct DispensingRecord;

// The dispensing counter's itemised receipt of a prescription, an over-the-counter sale
// ("NonLayanan" and the sale's record key) or a chronic-medicine prescription, on a half
// sheet; counterId is the counter's text, printed as it came, also on a receipt with no lines.
class frmCetakBuktiLayananFarmasi : public CounterReceiptWindow {
    Q_OBJECT
public:
    void cetakStrukResep(const QString &strNores, const QString &view, const QString &strUser,
                         const QString &counterId);
    // The chronic prescription's number carries "/23"; its prescribed quantity is the
    // quantity dispensed.
    void cetakStrukResepOK(const QString &strNores, const QString &view, const QString &strUser,
                           const QString &counterId);

private:
    void printLines(const DispensingRecord &record, const QString &view, const QString &strUser,
                    const QString &counterId);
    void setHeaderTexts(ReportDesigner &report, const Recordset &row, const QString &strUser);
};
