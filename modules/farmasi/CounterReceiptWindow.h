#pragma once

#include "printing/shell/GuardedReportWindow.h"

#include <functional>

class Recordset;

// What the dispensing counter's receipts share: they print on the counter's printer
// (Printer key "CetakResep"), come up in a window of their own whose printer the person
// picks, and head the lines with the same patient texts.
class CounterReceiptWindow : public GuardedReportWindow {
    Q_OBJECT
protected:
    // The guarded frame on the counter's printer.
    void printReceipt(const QString &definition, const QString &view,
                      const std::function<void(ReportDesigner &report)> &fill);

    struct PatientColumns {
        QString name;
        QString doctor;
    };
    // The registration and record numbers, the patient, both rooms, the payer, the doctor
    // and the printing user, "-" for a NULL column; the user's name as it came.
    static void setPatientTexts(ReportDesigner &report, const Recordset &row, const PatientColumns &columns,
                                const QString &age, const QString &strUser);
    // Marks the receipt "DIBATALKAN" (`txtDibatalkan`) where the one row of sql, bound with
    // values, says `dibatalkan`: a cancelled record is reprinted so, never as money.
    static void markCancelled(ReportDesigner &report, const QString &sql, const QVariantList &values);
    // Shows or hides the sale's telephone and destination lines (label, colon and text each).
    static void showSaleContact(ReportDesigner &report, bool shown);
    // The age from the birth date to the registration date's day; "-" when either is missing.
    static QString ageText(const Recordset &row);
    // An over-the-counter sale number begins with exactly "OB"; a NULL number is none.
    static bool isSaleNumber(const QVariant &number);
    // A column's date and time in one fixed form; "-" when it is NULL.
    static QString dateText(const Recordset &row, const QString &column, const QString &format);
};
