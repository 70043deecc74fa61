#pragma once

#include "printing/shell/ReportWindow.h"

// The remuneration totals of the closings of a period on crLaporanDaftarRemunerasiPegawai:
// one line per room group for the shares closed for a room as a whole, then one line per
// employee for the employee's own shares.
class frmLaporanDaftarRemunerasiPegawai : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanDaftarRemunerasiPegawai();

    // tglAwal and tglAkhir bound the closing date, both ends in. strruangan and strDokter:
    // text the room name or the employee name holds, in any letter case, "" for all.
    // strKelPenghasil exactly "true" lists the room groups alone. strNoclosing: one closing
    // number, "\" read as "/". strJmlRows: at most that many lines in each part, "" no
    // limit; a text that is no whole number fails. strUser is not read.
    void CetakLaporan(const QString &tglAwal, const QString &tglAkhir, const QString &strruangan,
                      const QString &strDokter, const QString &strKelPenghasil, const QString &strNoclosing,
                      const QString &strJmlRows, const QString &strUser, const QString &view);
};
