#pragma once

#include "printing/shell/ReportWindow.h"

#include <QStringList>

// The shell of the cashier's lists of inpatient registrations (the deposits of discharged
// patients, the patients still in care): one row per registration of a period whose last
// room lies in an inpatient department, with amounts summed over its service lines; the
// same filters, texts, row order and printer.
class InpatientListWindow : public ReportWindow {
    Q_OBJECT
protected:
    // How one list differs from the other: the service lines it sums and how, the
    // registrations it keeps, and the columns its fields show.
    struct Kind {
        QString definition;
        // Sums over a registration's lines, as select items of the grouped query.
        QString lineSums;
        // The amounts of the outer query, from the sums, after the fixed columns.
        QString amounts;
        // The lines and registrations that count, on pd, pp and ru.
        QString condition;
        QStringList fields;
    };

    InpatientListWindow();

    void print(const Kind &kind, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
               const QString &idKelompok, const QString &Noreg, const QString &noMr, const QString &namapasien,
               const QString &namaLogin, const QString &view);
};
