#pragma once

#include "printing/shell/ReportWindow.h"

// The allocation lines of a period in detail: summed per room name and fee kind on
// crLaporanDetailRemunerasi, or service by service for the doctors or the paramedics on
// crLaporanDetailRemunerasiDokter. The buttons act on the report the last call made.
class frmLaporanDetailRemunerasi : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanDetailRemunerasi();

    // Each member: tglAwal and tglAkhir bound the period, both ends in; strDept (a
    // department id) and strruangan (a room id of the allocation line) narrow it when not
    // ""; strStatus "true" keeps the executive rooms, another text that is not "" the others.

    // The allocation periods that start in the period, one line per room name.
    void CetakLaporan(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                      const QString &strDept, const QString &strruangan, const QString &strStatus,
                      const QString &view);
    // Every kind of line of the patients discharged in the period, one line per service
    // day and item; strDokter (a staff id) narrows to that doctor's lines when not "".
    void CetakLaporanDetailDokter(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                  const QString &strDept, const QString &strruangan, const QString &strDokter,
                                  const QString &strStatus, const QString &view);
    // The paramedic lines of the patients discharged in the period, one line per service
    // moment and item.
    void CetakLaporanDetailParamedis(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                     const QString &strDept, const QString &strruangan, const QString &strStatus,
                                     const QString &view);
};
