#pragma once

#include "printing/shell/ReportWindow.h"

// The allocations of a period, one line per staff member with a sum per fee component
// kind, on crLaporanRekapRemunerasi.
class frmLaporanRekapRemunerasi : public ReportWindow {
    Q_OBJECT
public:
    frmLaporanRekapRemunerasi();

    // tglAwal and tglAkhir bound the start of the allocation period, both ends in;
    // strDokter (a staff id) narrows to one member when not ""; strStatus "true" keeps the
    // executive rooms, another text that is not "" the other rooms.
    void CetakLaporan(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                      const QString &strDokter, const QString &strStatus, const QString &view);

private:
    // Prints the recap on the workstation's current printer, the system's default, and
    // unloads the window.
    void printOnCurrentPrinter();
};
