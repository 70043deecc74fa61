#pragma once

#include "printing/shell/ReportWindow.h"

#include <QStringList>
#include <QVariantList>

// The cashier's receipt reports: a query of receipts bound to a definition, the header
// name (the cashier or the employee) as the request sends it and the period, grouped by
// cashier with totals. The printer list comes up on "LaporanPenerimaan".
class CashierReceiptWindow : public ReportWindow {
    Q_OBJECT
protected:
    explicit CashierReceiptWindow(const QString &caption = QStringLiteral("Varrosk"));

    struct Report {
        QString definition;
        QStringList fields;
        QString printKey;
        // Whether a failing step is skipped and the next one runs (a printer that cannot
        // be selected then prints nothing, and says so on standard error).
        bool skipFailures;
        // The text object that shows the name sent.
        QString nameText = QStringLiteral("txtNamaKasir");
        // Fields of the definition this document leaves empty, though its rows have their columns.
        QStringList unbound = {};
    };
    void print(const Report &document, const QString &sql, const QVariantList &values, const QString &name,
               const QString &tglAwal, const QString &tglAkhir, const QString &view);

    // The fields of every receipt report but the room and doctor.
    static QStringList receiptFields();
};
