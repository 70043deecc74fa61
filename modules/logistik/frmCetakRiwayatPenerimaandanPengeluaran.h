#pragma once

#include "modules/logistik/StockReportWindow.h"

// The stock card: the receipt and issue history the web application prepared under one
// key in tempriwayatpersediaan_t, with the month of its start and a fixed official's
// signature. The end date plays no part.
class frmCetakRiwayatPenerimaandanPengeluaran : public StockReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &idriwayat, const QString &view,
               const QString &strUser);
};
