#pragma once

#include "data/Recordset.h"
#include "printing/shell/ReportWindow.h"
#include "text/DecimalAmount.h"

#include <QList>
#include <QPair>

// The shell of the cashier's receipts: they print on the receipt printer (Printer key
// "Kwitansi") and share how an amount is read and totalled; they write it in figures and
// words, and their place-and-date line, with ReportTexts.
class KwitansiWindow : public ReportWindow {
    Q_OBJECT
protected:
    explicit KwitansiWindow(const QString &loadKey = QStringLiteral("Kwitansi"));

    // A column's text; a NULL fails the receipt.
    static QString text(const Recordset &rows, const QString &column);
    // A column's amount as the database holds it; a NULL fails the receipt.
    static DecimalAmount amount(const Recordset &rows, const QString &column);
    // The sum of a column over every row, leaving the first row current.
    static DecimalAmount total(Recordset &rows, const QString &column);
};
