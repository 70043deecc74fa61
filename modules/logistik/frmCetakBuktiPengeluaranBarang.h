#pragma once

#include "modules/logistik/LogistikReportWindow.h"

// The proof of one goods issue: its numbers and dates, the origin and destination rooms,
// its lines with their amounts and the total, and the hander-over's, receiver's and
// acknowledging official's signature blocks.
class frmCetakBuktiPengeluaranBarang : public LogistikReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &view, const QString &strNoKirim, const QString &pegawaiPenyerah,
               const QString &pegawaiMengetahui, const QString &pegawaiPenerima, const QString &JabatanPenyerah,
               const QString &jabatanMengetahui, const QString &JabatanPenerima, const QString &test,
               const QString &strUser);
};
