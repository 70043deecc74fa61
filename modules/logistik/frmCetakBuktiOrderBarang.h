#pragma once

#include "modules/logistik/LogistikReportWindow.h"

// The proof of one goods order a room makes of another: the order's header, its lines
// by product name with their price and total, and four signature blocks.
class frmCetakBuktiOrderBarang : public LogistikReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &test, const QString &strNoKirim, const QString &pegawaiMenyetujui,
               const QString &pegawaiMeminta, const QString &jabatanMenyetujui, const QString &jabatanMeminta,
               const QString &pegawaiM1, const QString &pegawaiM2, const QString &jabatanM1, const QString &jabatanM2,
               const QString &view, const QString &strUser);
};
