#pragma once

#include <QString>

class QDateTime;

// The asset bookkeeping's export: the goods movements of a period written, one line each,
// into a file of the export folder that the bookkeeping imports. It prints nothing and
// shows nothing.
class frmLaporanSimakBMN {
public:
    // tglAwal and tglAkhir are the first and last day of the period; view is not used.
    // A failure ends the export on standard error; the lines written stay in the file.
    void CetakLaporan(QString &tglAwal, QString &tglAkhir, QString &view);

    // The export file of a minute: exports within one minute share it.
    static QString fileNameAt(const QDateTime &localTime);
};
