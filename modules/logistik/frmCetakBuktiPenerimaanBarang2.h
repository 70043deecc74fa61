#pragma once

#include "modules/logistik/LogistikReportWindow.h"

// The proof of one goods receipt: the receipt's numbers, dates, supplier and store, its
// lines with their amounts, and the receiver's, hander-over's and acknowledging
// official's signature blocks.
class frmCetakBuktiPenerimaanBarang2 : public LogistikReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &view, const QString &strNores, const QString &Penerima, const QString &Penyerah,
               const QString &pegawaiMengetahui, const QString &jabatan1, const QString &jabatan2,
               const QString &jabatanMengetahui, const QString &test, const QString &strUser);
};
