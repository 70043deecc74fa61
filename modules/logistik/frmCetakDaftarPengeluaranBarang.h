#pragma once

#include "modules/logistik/LogistikReportWindow.h"

// The list of the goods issue lines of a period (transaction group 34), optionally of one
// origin room, one destination room and one kind of request, by issue number, with the total.
class frmCetakDaftarPengeluaranBarang : public LogistikReportWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &idRuanganAsal,
               const QString &idRuanganTuj, const QString &jenisPengiriman, const QString &view,
               const QString &strUser);
};
