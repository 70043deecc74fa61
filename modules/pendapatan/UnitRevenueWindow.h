#pragma once

#include "printing/shell/ReportWindow.h"

// What revenue by unit in summary and in detail share: every service row rendered in a
// period of whole days, with its bill where it has one, summed into the revenue columns
// per visit room and patient group (the detail also per registration and bill); the
// period, printed-by and patient-type texts; print or preview on the window's own key.
class UnitRevenueWindow : public ReportWindow {
    Q_OBJECT
protected:
    struct Kind {
        QString definition;
        // The Printer key the window loads and prints with.
        QString printKey;
        // The detail splits each line by registration and bill and marks it paid or not.
        bool perRegistration = false;
    };

    explicit UnitRevenueWindow(const QString &printKey);

    void print(const Kind &kind, const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
               const QString &strIdKelompokPasien, const QString &strIdPegawai, const QString &view);
};
