#pragma once

#include "printing/shell/ReportWindow.h"

// What the doctors' service detail and recap share: the rows the web application stored
// for one run in templaporanlayanan_t, the period "TANGGAL dd-MM-yyyy  s/d  dd-MM-yyyy",
// the upper-cased name of the staff member who asks, and always a preview (the list
// comes up on "LaporanPasienPulang"). A failing step ends the member without a message.
class DoctorServiceWindow : public ReportWindow {
    Q_OBJECT
protected:
    DoctorServiceWindow();

    // fields: the field objects, each named after the column it shows.
    void showRun(const QString &definition, const QStringList &fields, const QString &ID, const QString &tglAwal,
                 const QString &tglAkhir, const QString &idlaporan);
};
