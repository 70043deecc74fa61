#pragma once

#include "modules/farmasi/CounterReceiptWindow.h"

// The counter's receipt in its earlier layout, for a prescription or an over-the-counter
// sale ("NonLayanan" and the sale's record key): the sale's telephone and destination
// show only on a sale. A key that finds no line prints nothing.
class frmCetakFarmasiApotik : public CounterReceiptWindow {
    Q_OBJECT
public:
    void cetakStrukResep(const QString &strNores, const QString &view, const QString &strUser);
};
