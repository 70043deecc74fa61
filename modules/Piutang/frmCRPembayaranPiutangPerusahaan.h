#pragma once

#include "modules/Piutang/ReceivableWindow.h"

// What companies have paid against their receivable postings: the receipts of company
// receivable payments (transaction group 76) on active postings, listed over all dates or
// over a period with the total in words, or recapped by day.
class frmCRPembayaranPiutangPerusahaan : public ReceivableWindow {
    Q_OBJECT
public:
    frmCRPembayaranPiutangPerusahaan();

    void Cetak(const QString &noPosting, const QString &namaPrinted, const QString &view);
    void cetakTgl(const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                  const QString &noCollecting, const QString &namaPrinted, const QString &view);
    void cetakRekap(const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                    const QString &namaPrinted, const QString &view);

private:
    void printList(const QString &sql, const QVariantList &values, const QString &namaPrinted,
                   const QString &period, const QString &view);
};
