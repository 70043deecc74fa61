#pragma once

#include "printing/shell/ReportWindow.h"

// The staff amounts of the active remuneration closings, one line per amount with the
// patient service it came from, on crLaporanRemunerasi.
class frmLaporanRemunerasi : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanRemunerasi();

    // strruangan (a room id), strDept (a department id), strNoclosing (a closing number)
    // and strDokter (a staff id) each narrow the list when not "".
    void CetakLaporan(const QString &strruangan, const QString &strDept, const QString &strNoclosing,
                      const QString &strDokter, const QString &view);
};
