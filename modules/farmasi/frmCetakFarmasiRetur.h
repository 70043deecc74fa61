#pragma once

#include "modules/farmasi/CounterReceiptWindow.h"

// The receipt of medicines handed back to the pharmacy: the return's patient, visit,
// doctor and payer, and every returned item with its value. The dispensing counter and
// the logistics unit both print it; a return number that matches nothing prints nothing.
class frmCetakFarmasiRetur : public CounterReceiptWindow {
    Q_OBJECT
public:
    void cetakStrukRetur(const QString &strNores, const QString &view, const QString &strUser);
};
