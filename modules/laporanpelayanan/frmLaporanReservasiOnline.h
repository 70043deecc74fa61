#pragma once

#include "printing/shell/ReportWindow.h"

// The online reservations of a period with their patient, room, number and status, and
// how many are confirmed and how many still pending. The list comes up on
// "LaporanPenerimaan" and prints on "LaporanPedapatan".
class frmLaporanReservasiOnline : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanReservasiOnline();

    // statusId: 1 confirmed only, 2 not yet confirmed only, another number or "" all; a
    // value that is no number ends the member before anything is made.
    void CetakLaporanPendapatan(const QString &tglAwal, const QString &tglAkhir, const QString &statusId,
                                const QString &namaPrinted, const QString &view);
};
